/*
 * Exposes the roulette panel and the last prize to scenarios as read-only queries, and prints a
 * line for each prize granted while a runner is current. The panel queries share the Read wrapper,
 * which fetches the manager instance at each call, so they can be registered before the panel
 * exists. The two item queries read PrizeInfo's static current item instead and need no panel.
 * Where there is nothing to show, most answer the text `none`, so a script can test for that state
 * with an ordinary expectation.
 */
#include "app/RouletteQueries.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "core/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "rewards/PrizeInfo.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "rewards/RouletterMarker.h"

namespace freekick {
namespace {

// A read of the live roulette panel; `none` before the panel has first opened.
ScenarioRunner::Query Read(std::function<std::string(const RouletteManager&)> read) {
  // No argument and an empty setter: the runner refuses to set these queries, and includes them in
  // a dump.
  return {false,
          [read](const std::string&) -> std::optional<std::string> {
            const RouletteManager* manager = RouletteManager::instance;
            return manager ? read(*manager) : "none";
          },
          {}};
}

std::string Sector(const RouletterMarker* marker) {
  // `none` stands for a missing marker, so it cannot be mistaken for a sector number.
  return marker ? std::to_string(marker->currentSector) : "none";
}

}  // namespace

void RegisterRouletteQueries() {
  ScenarioRunner::RegisterQuery("sector", Read([](const RouletteManager& m) { return Sector(m.marker); }));
  ScenarioRunner::RegisterQuery("miniSector",
                                Read([](const RouletteManager& m) { return Sector(m.miniMarker); }));
  ScenarioRunner::RegisterQuery("wheelAngle", Read([](const RouletteManager& m) -> std::string {
                                  if (!m.roulette) return "none";
                                  std::ostringstream text;
                                  // A stream prints six significant digits by default, so
                                  // 123.45678 reads as 123.457; expectations on the angle are
                                  // better written with < and > than with ==.
                                  text << m.roulette->transform().localEulerAngles().z;
                                  return text.str();
                                }));
  ScenarioRunner::RegisterQuery("spinning", Read([](const RouletteManager& m) -> std::string {
                                  // A panel without a wheel counts as not spinning.
                                  return m.roulette && m.roulette->spinning ? "True" : "False";
                                }));
  ScenarioRunner::RegisterQuery("miniPrizes", Read([](const RouletteManager& m) {
                                  std::string ids;
                                  for (const ItemInfo* item : m.miniRoulettePrizes) {
                                    // The comma goes before each id but the first, so an empty
                                    // list gives an empty text. A script can look for one id with
                                    // `contains`, which matches parts of ids too.
                                    if (!ids.empty()) ids += ",";
                                    ids += item->itemId;
                                  }
                                  return ids;
                                }));

  // The item last won on the mini roulette, so a scenario can check it is owned whichever the draw made.
  ScenarioRunner::RegisterQuery("wonItem", {false,
                                            [](const std::string&) -> std::optional<std::string> {
                                              const ItemInfo* item = PrizeInfo::currentItem;
                                              return item ? item->itemId : "none";
                                            },
                                            {}});
  ScenarioRunner::RegisterQuery("wonItemOwned", {false,
                                                 [](const std::string&) -> std::optional<std::string> {
                                                   const ItemInfo* item = PrizeInfo::currentItem;
                                                   if (!item) return "none";
                                                   // Asked of the item at the time of the query, so the
                                                   // answer follows its present state and not the state
                                                   // when it was won.
                                                   return item->unlock() ? "True" : "False";
                                                 },
                                                 {}});

  static engine::Connection prizes;  // registered once for the process
  // A second call still registers the queries again, which only replaces them, but leaves here
  // before adding another listener that would print each prize twice.
  if (prizes.connected()) return;
  prizes = RouletteManager::OnPrizeGranted.Add([](const PrizeInfo& prize, const ItemInfo* item) {
    // Looked up per prize because the connection outlives any single runner; without one the prize
    // goes unreported.
    ScenarioRunner* runner = ScenarioRunner::Current();
    if (!runner) return;
    nlohmann::ordered_json event = {
        {"event", "prize"}, {"type", PrizeInfo::TypeName(prize.prizeType)}, {"amount", prize.amount}};
    // The key appears only when the prize came with an item, so readers of the line must treat it
    // as optional.
    if (item) event["item"] = item->itemId;
    runner->Emit(event);
  });
}

}  // namespace freekick
