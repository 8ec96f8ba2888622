/*
 * Extends the settings window with a block of service buttons and builds the rating prompt. Both
 * builders only assemble and wire: four of the service buttons call operations of a ButtonServices
 * component by name, and the rating controls are handed to a RateMeManager through its members.
 * The settings panel must be complete before its builder runs, because the window is looked up by
 * name and the content it already holds is shifted to make room.
 */
#include "scenes/MapServices.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/Phrase.h"
#include "scenes/FitToScreen.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"
#include "scenes/UiKit.h"
#include "services/ButtonServices.h"
#include "services/OnEnableShowRate.h"
#include "services/PrivacyPolicyButton.h"
#include "services/RateMeManager.h"

namespace freekick {
namespace {

using engine::GameObject;

constexpr int kPhraseMoreGames = 11;
constexpr int kPhraseAchievements = 241;
constexpr int kPhraseLeaderboards = 242;
constexpr int kPhrasePrivacy = 243;
constexpr int kPhraseRateTitle = 244;
constexpr int kPhraseRateText = 245;
constexpr int kPhraseRate = 246;
constexpr int kPhraseLater = 247;
constexpr int kPhraseSignIn = 248;
constexpr int kPhraseSignOut = 249;

// The settings window grows by this much to make room for the services block under its toggles.
constexpr float kServicesBlockHeight = 460;
constexpr int kStars = 5;

// Relies on SlicedButton naming the caption child after the button with "Label" added, so
// "PrivacyPolicyButton" is searched for "PrivacyPolicyButtonLabel". Gives null when that child is
// missing.
engine::Text* CaptionOf(engine::Button& button) {
  engine::Transform* label = button.transform().Find(button.gameObject().name() + "Label");
  return label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
}

// `position` is measured from the parent's centre. At this height of 110 SlicedButton lets a
// caption grow to 46 (110 * 0.42, cut to a whole number); the range set here lowers that limit to
// 38.
engine::Button& BlockButton(GameObject& parent, const std::string& name, const std::string& colour, int phrase,
                            engine::Vector2 position, float width = 395) {
  engine::Button& button =
      ui::SlicedButton(parent, name, colour, Phrase::Text(phrase), {0.5f, 0.5f}, {width, 110}, position);
  // One line of a smaller size reads better than a long word broken over two.
  if (engine::Text* caption = CaptionOf(button)) caption->SetResizeTextRange(24, 38);
  return button;
}

// A star that the player switches: the dark star, with the lit one as its check mark.
engine::Toggle& RatingStar(GameObject& row, int index) {
  const std::string name = "Star" + std::to_string(index + 1);
  // Centres the row on its middle star: with five stars index 0 gives (0 - 2) * 140 = -280, index
  // 2 gives 0 and index 4 gives 280. Stars 130 wide then stand 10 units apart.
  const float x = (static_cast<float>(index) - (kStars - 1) / 2.0f) * 140;
  GameObject& star = ui::Element(row, name, {0.5f, 0.5f}, {130, 130}, {x, 0});
  ui::SpriteImage(star, "UI/star_off");
  GameObject& lit = ui::Stretch(star, name + "On");
  engine::Image& mark = ui::SpriteImage(lit, "UI/star_on");
  // The lit star covers the dark one, so it is kept out of raycasts and a touch lands on the
  // object that carries the toggle.
  mark.SetRaycastTarget(false);
  auto& toggle = star.AddComponent<engine::Toggle>();
  toggle.SetGraphic(&mark);
  // One star is on when the panel first shows: a rating is never below one.
  toggle.SetIsOnWithoutNotify(index == 0);
  return toggle;
}

}  // namespace

void BuildServicesButtons(GameObject& settingsPanel) {
  const std::string name = settingsPanel.name();
  // The window is reached in two steps, panel to "Fit" child to "Window" child, each named after
  // the panel. If either is missing, nothing has been changed yet and the panel stays without the
  // block.
  engine::Transform* fit = settingsPanel.transform().Find(name + "Fit");
  engine::Transform* found = fit ? fit->Find(name + "Window") : nullptr;
  if (!found) {
    engine::Log::Warning("BuildServicesButtons: the settings panel has no window");
    return;
  }
  GameObject& window = found->gameObject();
  auto& frame = engine::RectTransform::Of(window);
  frame.SetSizeDelta(frame.sizeDelta() + engine::Vector2{0, kServicesBlockHeight});
  // The window still scales down to fit the screen with its new height.
  if (auto* fitter = fit->gameObject().GetComponent<FitToScreen>()) fitter->size.y += kServicesBlockHeight;
  // The toggles keep their place from the window's centre; the block fills the new lower part.
  for (engine::Transform* child : window.transform().children()) {
    // Only children anchored at half height move, up by 460 / 2 = 230. The window's middle is now
    // 230 further from its top edge, so this keeps their distance from that edge. Children
    // anchored to the top or bottom follow their edge by themselves.
    auto& rect = engine::RectTransform::Of(child->gameObject());
    if (rect.anchorMin().y == 0.5f && rect.anchorMax().y == 0.5f) {
      rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vector2{0, kServicesBlockHeight / 2});
    }
  }
  // Anchored to the window's bottom edge: 420 high with its centre 250 above that edge, so with a
  // centred pivot it spans from 40 to 460, the height just added.
  GameObject& block = ui::Element(window, "ServicesBlock", {0.5f, 0}, {780, kServicesBlockHeight - 40},
                                  {0, kServicesBlockHeight / 2 + 20});
  auto& services = block.AddComponent<ButtonServices>();

  // Two columns at -200 and 200 leave 5 units between buttons 395 wide, and rows 130 apart leave
  // 20 between buttons 110 high.
  engine::Button& logInOut = BlockButton(block, "ButtonLogInOut", "blue", kPhraseSignIn, {-200, 130});
  logInOut.BindOperation(services, "ButtonLogInOut");
  // The label is handed over with both wordings, as this one button serves for signing in and out;
  // it starts with the sign-in text.
  services.logInOutLabel = CaptionOf(logInOut);
  services.signInText = Phrase::Text(kPhraseSignIn);
  services.signOutText = Phrase::Text(kPhraseSignOut);

  engine::Button& moreGames = BlockButton(block, "ButtonMoreGames", "purple", kPhraseMoreGames, {200, 130});
  moreGames.BindOperation(services, "ButtonMoreGames");

  engine::Button& achievements =
      BlockButton(block, "ButtonShowAchievements", "orange", kPhraseAchievements, {-200, 0});
  achievements.BindOperation(services, "ButtonShowAchievements");
  services.achievementsButtton = &achievements.gameObject();

  engine::Button& leaderboards =
      BlockButton(block, "ButtonShowLeaderboards", "orange", kPhraseLeaderboards, {200, 0});
  leaderboards.BindOperation(services, "ButtonShowLeaderboards");
  services.leaderboardsButton = &leaderboards.gameObject();

  engine::Button& privacy = BlockButton(block, "PrivacyPolicyButton", "grey", kPhrasePrivacy, {0, -130}, 560);
  // Unlike the four buttons above, this one is not bound to ButtonServices; a component of its own
  // goes on the button's object.
  privacy.gameObject().AddComponent<PrivacyPolicyButton>();
}

// The manager goes on the holder and points at the window's root, so hiding that root does not
// switch off the object the manager lives on.
GameObject& BuildRatePanel(GameObject& canvas, GameObject& screen) {
  GameObject& holder = ui::Stretch(canvas, "RateMe");
  Window w = BuildWindow(holder, "RateMePanel", {860, 760}, kPhraseRateTitle);
  BodyText(*w.body, "RateMeText", Phrase::Text(kPhraseRateText), {740, 140}, {0, 150});
  GameObject& row = ui::Element(*w.body, "RateMeStars", {0.5f, 0.5f}, {740, 150}, {0, -10});

  auto& manager = holder.AddComponent<RateMeManager>();
  manager.rateMePanel = w.root;
  // Pushed from left to right, so the toggle at index i is star i + 1.
  for (int i = 0; i < kStars; ++i) manager.starsToggles.push_back(&RatingStar(row, i));
  manager.rateButton =
      &ui::SlicedButton(*w.body, "ButtonRate", "green", Phrase::Text(kPhraseRate), {0.5f, 0}, {300, 110}, {-170, 80});
  manager.laterButton = &ui::SlicedButton(*w.body, "ButtonLater", "grey", Phrase::Text(kPhraseLater), {0.5f, 0},
                                          {300, 110}, {170, 80});

  screen.AddComponent<OnEnableShowRate>();
  // The caller lists this root among the panels that open by themselves, so it has to be the part
  // that is shown and hidden, not the holder.
  return *w.root;
}

}  // namespace freekick
