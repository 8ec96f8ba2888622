/*
 * Builds the story panels from a table and hands them to a story manager. Each row becomes a
 * window with a glowing picture, a caption and a button that closes it. The manager receives the
 * story's id, the window's root and the caption's slide. The caption starts inactive with its
 * animations already set up, so it has to be activated when the panel is shown.
 */
#include "scenes/StoryPanels.h"

#include <string>

#include "core/Sentences.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"
#include "meta/StoryManager.h"
#include "meta/TweenAnimation.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

using engine::GameObject;

// One row per panel: the id the story is asked for by, the phrase number of its caption and the
// sprite path of its picture.
struct StoryArt {
  const char* id;
  int phrase;
  const char* picture;
};
// In the order the player meets them.
constexpr StoryArt kStories[] = {
    {kOpeningStory, 120, "Icons/Balls/classic"}, {"Events", 121, "UI/level_node_event"},
    {"End1", 122, "Icons/Prizes/coins"},         {"Start2", 123, "Icons/Balls/striker"},
    {"End2", 124, "Icons/Prizes/hardcoins"},     {"Start3", 125, "Icons/Balls/gold"},
    {"End3", 126, "Icons/Balls/fire"},           {"Start4", 127, "Icons/Balls/galaxy"},
    {"End4", 128, "Icons/Hats/crown_gold"},      {"StartEnd", 129, "Icons/Boots/gold"},
};

StoryManager::Story StoryPanel(GameObject& canvas, const StoryArt& art) {
  // The id makes the object names distinct: "Start1" gives "StoryStart1" and children such as
  // "StoryStart1Glow".
  const std::string name = std::string("Story") + art.id;
  Window w = BuildWindow(canvas, name, {900, 900}, 204);
  // Same centre as the picture but 420 across against 270, so the glow shows around it. Neither
  // takes taps.
  GameObject& glow = ui::Element(*w.body, name + "Glow", {0.5f, 0.5f}, {420, 420}, {0, 180});
  ui::SpriteImage(glow, "UI/glow", kit::kGold).SetRaycastTarget(false);
  ui::SpriteImage(ui::Element(*w.body, name + "Picture", {0.5f, 0.5f}, {270, 270}, {0, 180}), art.picture)
      .SetRaycastTarget(false);

  // The caption slides up and fades in as it is shown. It has its phrase from the start (Sentences
  // puts it there again once the dictionary is read), so the map's warm-up lays it out ahead.
  GameObject& caption = ui::Element(*w.body, name + "Caption", {0.5f, 0.5f}, {780, 300}, {0, -95});
  ui::Label(caption, Phrase::Text(art.phrase), 50, engine::TextAnchor::MiddleCenter, kit::kInk);
  caption.AddComponent<Sentences>().idPhrase = art.phrase;
  caption.AddComponent<engine::CanvasGroup>();
  auto& slide = caption.AddComponent<TweenAnimation>();
  slide.animationType = TweenAnimation::AnimationType::LocalMove;
  // Read after the caption has been placed: the slide ends exactly there and starts 60 units
  // lower.
  const engine::Vector3 home = caption.transform().localPosition();
  slide.startValue = home + engine::Vector3{0, -60, 0};
  slide.endValue = home;
  slide.duration = 0.6f;
  slide.delay = 0.15f;
  // The duration and delay match the slide's, so both run together and end 0.75 seconds after they
  // start. Change them as a pair.
  auto& fade = caption.AddComponent<TweenAnimation>();
  fade.animationType = TweenAnimation::AnimationType::Fade;
  fade.startValue = {0, 0, 0};
  fade.endValue = {1, 1, 1};
  fade.duration = 0.6f;
  fade.delay = 0.15f;
  caption.SetActive(false);

  engine::Button& next = ui::SlicedButton(*w.body, name + "Continue", "green", Phrase::Text(205), {0.5f, 0},
                                          {380, 130}, {0, 95});
  GameObject* root = w.root;
  // The root pointer is copied into the lambda because the local window record ends with this
  // function. The panel is only switched off, so it can be shown again.
  next.onClick.Add(root, [root] { root->SetActive(false); });
  return {art.id, w.root, &slide};
}

}  // namespace

StoryManager& BuildStoryPanels(GameObject& canvas) {
  GameObject& holder = ui::Stretch(canvas, "Stories");
  auto& manager = holder.AddComponent<StoryManager>();
  // The manager sits on the "Stories" holder, which is also the parent of the panels, and its list
  // keeps the table's order.
  for (const StoryArt& art : kStories) manager.stories.push_back(StoryPanel(holder, art));
  return manager;
}

}  // namespace freekick
