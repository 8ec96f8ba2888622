/*
 * Exposes shop, ball and analytics state to scenarios as text. Most queries read the live game
 * objects when asked, but analytics events pass by only once, so a subscription made at
 * registration tallies them in Events() for the two analytics queries to read later. Queries that
 * name a kind turn its folder name into an Elements value through KindOf first.
 */
#include "app/ShopQueries.h"

#include <map>
#include <optional>
#include <string>

#include "app/ScenarioRunner.h"
#include "core/ItemInfo.h"
#include "core/SerializationManager.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "play/BallSetter.h"
#include "services/AnalyticsManager.h"
#include "shop/SelectionManager.h"
#include "shop/ShowcaseSetter.h"

namespace freekick {
namespace {

using Elements = SelectionManager::Elements;

// What the analytics queries read back: the latest event as a line, empty until one is sent, and a
// count for each event name.
struct Tally {
  std::optional<std::string> last;
  std::map<std::string, int> perCategory;
};

Tally& Events() {
  // Built on first use and shared by the subscription and the queries.
  static Tally tally;
  return tally;
}

std::string Line(const AnalyticsEvent& event) {
  // Parameters may come in any order, so they are picked out by key. A missing one leaves its
  // field empty but keeps the separators: an event "shop" with only action "buy" gives
  // "shop|buy||".
  std::string action, label, value;
  for (const auto& [key, parameter] : event.parameters) {
    const std::string text = std::holds_alternative<std::string>(parameter)
                                 ? std::get<std::string>(parameter)
                                 : std::to_string(std::get<int32_t>(parameter));
    if (key == "action") action = text;
    if (key == "label") label = text;
    if (key == "value") value = text;
  }
  return event.name + "|" + action + "|" + label + "|" + value;
}

void Count(const AnalyticsEvent& event) {
  Events().last = Line(event);
  // A name seen for the first time starts at 0 in the map, so its first event makes it 1.
  ++Events().perCategory[event.name];
}

std::optional<Elements> KindOf(const std::string& folder) {
  Elements kind{};
  // FromFolder writes the kind through its second argument, and the value counts only when it
  // returns true.
  if (!SelectionManager::FromFolder(folder, kind)) return std::nullopt;
  return kind;
}

// Wraps an index reader as a query that takes a folder name. An unknown folder gives an empty
// result, while a known kind whose reader returns a negative index gives "none".
ScenarioRunner::Query KindQuery(int (*read)(Elements)) {
  return {true, [read](const std::string& folder) -> std::optional<std::string> {
            const std::optional<Elements> kind = KindOf(folder);
            if (!kind) return std::nullopt;
            const int index = read(*kind);
            return index < 0 ? std::string("none") : std::to_string(index);
          },
          {}};
}

// The worn item's index; below 0 when nothing of the kind is worn.
int SelectedIndex(Elements kind) {
  // The first selected item wins, in index order.
  for (int i = 0; i < SelectionManager::Count(kind); ++i) {
    if (SelectionManager::Item(kind, i)->selected()) return i;
  }
  return -1;
}

// For "Balls 3" the words are the folder and the index, so item 3 of that kind is looked up. A
// wrong word count, unknown folder, unreadable number or null item gives an empty result rather
// than False, which is kept for an item that exists but is not unlocked.
std::optional<std::string> Owned(const std::string& joined) {
  const std::vector<std::string> words = QueryArguments(joined, 2);
  if (words.size() != 2) return std::nullopt;
  const std::optional<Elements> kind = KindOf(words[0]);
  const std::optional<int32_t> index = SerializationManager::ParseInt(words[1]);
  if (!kind || !index) return std::nullopt;
  const ItemInfo* item = SelectionManager::Item(*kind, *index);
  if (!item) return std::nullopt;
  return item->unlock() ? "True" : "False";
}

// The texture on the shown ball (the play ball, or the customization screen's preview).
std::optional<std::string> BallSkin(const std::string&) {
  engine::World* world = engine::World::Current();
  const BallSetter* ball = world ? world->FindObjectOfType<BallSetter>() : nullptr;
  // Each link is checked before the next is followed: the ball, its first material, then that
  // material's texture.
  if (!ball || ball->mats.empty() || !ball->mats.front() || !ball->mats.front()->mainTexture()) {
    return std::string("none");
  }
  return ball->mats.front()->mainTexture()->name();
}

// "currentMat currentIndex" and the texture index each slot shows, comma-separated (-1: none of the list).
std::optional<std::string> Showcase(const std::string&) {
  const ShowcaseSetter* wheel = ShowcaseSetter::instance;
  if (!wheel) return std::string("none");
  std::string slots;
  for (const auto& mat : wheel->bootMats) {
    int shown = -1;
    // A null material skips the loop and stays at -1. The scan does not stop at a match, so if a
    // texture is listed twice the later index is reported.
    for (size_t t = 0; mat && t < wheel->bootSkins.size(); ++t) {
      if (mat->mainTexture() == wheel->bootSkins[t]) shown = static_cast<int>(t);
    }
    slots += (slots.empty() ? "" : ",") + std::to_string(shown);
  }
  // With material 1, index 4 and three slots showing textures 3, 4 and none, this gives "1 4
  // 3,4,-1".
  return std::to_string(wheel->currentMat()) + " " + std::to_string(wheel->currentIndex()) + " " + slots;
}

}  // namespace

void RegisterShopQueries() {
  // Being static, the connection is made once and lasts for the process, so registering again does
  // not count events twice.
  static const engine::Connection counting = AnalyticsManager::OnEventSent.Add(Count);
  ScenarioRunner::RegisterQuery("selected", KindQuery(SelectedIndex));
  ScenarioRunner::RegisterQuery("browse", KindQuery(SelectionManager::Index));
  // The null setter is spelled out to reach the last field, which makes the query take two words.
  ScenarioRunner::RegisterQuery("owned", {true, Owned, nullptr, 2});
  ScenarioRunner::RegisterQuery("ballSkin", {false, BallSkin, {}});
  ScenarioRunner::RegisterQuery("showcase", {false, Showcase, {}});
  ScenarioRunner::RegisterQuery("analytics", {false, [](const std::string&) -> std::optional<std::string> {
                                                // Reads "none" until the first event arrives.
                                                return Events().last.value_or("none");
                                              },
                                              {}});
  ScenarioRunner::RegisterQuery("analyticsCount",
                                {true, [](const std::string& category) -> std::optional<std::string> {
                                   const auto& counts = Events().perCategory;
                                   // Uses find so that asking about a category never adds it to
                                   // the map; one not seen yet reads as 0.
                                   const auto found = counts.find(category);
                                   return std::to_string(found == counts.end() ? 0 : found->second);
                                 },
                                 {}});
}

}  // namespace freekick
