/*
 * Builds the loading panel and the pre-game window in code, then hands the window's changing parts
 * to one PreGameSetter: title, stars, targets, reward amounts and the pieces shown or hidden by
 * state. Fixed wording is read from Phrase once, while building. The loading panel has to exist
 * before the window, since BuildPreGame takes it by reference and stores its address in the
 * setter.
 */
#include "scenes/PreGamePanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/OnEnablePlay.h"
#include "meta/Phrase.h"
#include "meta/PreGameSetter.h"
#include "meta/RotateLoading.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"
#include "scenes/RowLayout.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

using engine::GameObject;
using engine::Vector2;

engine::Toggle& Star(GameObject& parent, int i) {
  // Indices 0, 1 and 2 give x of -150, 0 and 150, with the middle star raised by 24.
  const Vector2 at{(static_cast<float>(i) - 1) * 150.0f, i == 1 ? 24.0f : 0.0f};
  return ui::StarMark(ui::Element(parent, "PreGameStar" + std::to_string(i), {0.5f, 0.5f}, {140, 140}, at));
}

// A reward: its holder (shown only for an amount above 0) with the currency's icon and the amount.
engine::Text& Reward(GameObject& row, const std::string& name, const std::string& icon, float x) {
  // Measured from the holder's left edge, the icon covers 0 to 100 and the amount 100 to 230,
  // which fills the width of 230 exactly. Only the amount's text is returned, so the holder is
  // reached as the parent of the text's object.
  GameObject& holder = ui::Element(row, name, {0.5f, 0.5f}, {230, 110}, {x, 0});
  ui::SpriteImage(ui::Element(holder, name + "Icon", {0, 0.5f}, {100, 100}, {50, 0}), icon)
      .SetRaycastTarget(false);
  GameObject& amount = ui::Element(holder, name + "Amount", {0, 0.5f}, {130, 90}, {165, 0});
  engine::Text& text = ui::Label(amount, "", 52, engine::TextAnchor::MiddleLeft, kit::kInk);
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  return text;
}

GameObject& Caption(GameObject& window, const std::string& name, int phrase, float y) {
  GameObject& caption = ui::Element(window, name, {0.5f, 0.5f}, {700, 60}, {0, y});
  ui::Label(caption, Phrase::Text(phrase), 40, engine::TextAnchor::MiddleCenter,
            engine::Color{0.3f, 0.36f, 0.55f, 1})
      .SetFontStyle(engine::Text::FontStyle::Bold);
  return caption;
}

}  // namespace

GameObject& BuildLoadingPanel(GameObject& canvas) {
  GameObject& panel = ui::Stretch(canvas, "LoadingPanel");
  ui::Panel(panel, engine::Color{0.02f, 0.06f, 0.14f, 0.94f});
  GameObject& ball = ui::Element(panel, "LoadingSpinner", {0.5f, 0.5f}, {220, 220}, {0, 60});
  ui::SpriteImage(ball, "Icons/Balls/classic").SetRaycastTarget(false);
  ball.AddComponent<RotateLoading>();
  ui::Label(ui::Element(panel, "LoadingText", {0.5f, 0.5f}, {900, 100}, {0, -130}), Phrase::Text(119), 56);
  panel.SetActive(false);
  return panel;
}

PreGameSetter& BuildPreGame(GameObject& canvas, GameObject& loadingPanel) {
  GameObject& holder = ui::Stretch(canvas, "PreGame");
  // The setter sits on the holder and not on the window, so hiding `panel` leaves the setter's own
  // object active.
  auto& setter = holder.AddComponent<PreGameSetter>();
  setter.loadingPanel = &loadingPanel;
  Window w = BuildWindow(holder, "PreGamePanel", {920, 900}, 40);
  setter.panel = w.root;
  GameObject& window = *w.body;
  setter.levelName = w.title;

  GameObject& stars = ui::Element(window, "PreGameStars", {0.5f, 0.5f}, {600, 190}, {0, 250});
  // Pushed from left to right, so a star's index in the setter is also its place on the screen.
  for (int i = 0; i < 3; ++i) setter.stars.push_back(&Star(stars, i));

  Caption(window, "PreGameTargetsCaption", 201, 145);
  GameObject& targets = ui::Element(window, "PreGameTargets", {0.5f, 0.5f}, {740, 170}, {0, 50});
  setter.targets = &ui::Label(targets, "", 44, engine::TextAnchor::MiddleCenter, kit::kInk);

  // The limit message is filled and hidden by the screen (it belongs to the video offer); the badge
  // below shows its text whenever the screen opens.
  GameObject& limit = ui::Element(window, "PreGameLimit", {0.5f, 0.5f}, {620, 80}, {0, -60});
  ui::SlicedImage(limit, "UI/progress_back", 24, 1.4f, engine::Color{0.55f, 0.62f, 0.9f, 1});
  engine::Text& limitText = ui::Label(ui::Stretch(limit, "PreGameLimitText"), "", 42);
  limitText.SetFontStyle(engine::Text::FontStyle::Bold);
  GameObject& message = ui::Element(window, "PreGameRewardMsg", {0.5f, 0.5f}, {620, 80}, {0, -60});
  setter.rewardMsg = &ui::Label(message, "", 42, engine::TextAnchor::MiddleCenter, kit::kInk);
  auto& onShow = w.root->AddComponent<OnEnablePlay>();
  // The message is copied when the event fires, not kept in step: one written later reaches the
  // badge only at the next firing. Capturing by reference is sound after this function returns
  // because both names are references to components, not local objects.
  onShow.OnEnableThis.Add(&onShow, [&setter, &limitText] { limitText.SetText(setter.rewardMsg->text()); });

  Caption(window, "PreGameRewardsCaption", 202, -135);
  GameObject& rewards = ui::Element(window, "PreGameRewards", {0.5f, 0.5f}, {760, 120}, {0, -205});
  // RowLayout takes over the x positions given below. With all three shown the row is 3 * 230 + 2
  // * 20 = 730 wide and the centres fall on -250, 0 and 250, the same as here; with one hidden it
  // is 480 wide and they move to -125 and 125.
  rewards.AddComponent<RowLayout>().spacing = 20;
  setter.rewardSC = &Reward(rewards, "PreGameRewardCoins", "UIReferences/billetes", -250);
  setter.rewardHC = &Reward(rewards, "PreGameRewardHardCoins", "UIReferences/balonoro", 0);
  setter.rewardTickets = &Reward(rewards, "PreGameRewardTickets", "UI/ticket", 250);
  // Has the size and place of the rewards row so that it can stand in for it. It is a sibling of
  // that row, not a child, so RowLayout neither counts nor moves it.
  GameObject& obtained = ui::Element(window, "PreGameObtained", {0.5f, 0.5f}, {760, 120}, {0, -205});
  ui::SpriteImage(ui::Element(obtained, "PreGameObtainedIcon", {0, 0.5f}, {100, 100}, {70, 0}),
                  "UIReferences/check");
  ui::Label(ui::Element(obtained, "PreGameObtainedText", {0.5f, 0.5f}, {600, 100}, {50, 0}),
            Phrase::Text(203), 44, engine::TextAnchor::MiddleLeft, engine::Color{0.1f, 0.5f, 0.2f, 1})
      .SetFontStyle(engine::Text::FontStyle::Bold);
  setter.obtained = &obtained;

  engine::Button& video =
      ui::SlicedButton(window, "PreGameVideo", "blue", Phrase::Text(16), {0.5f, 0}, {300, 120}, {-200, 95});
  // Operations are bound by name, so the string has to change along with the setter's operation.
  video.BindOperation(setter, "PlayVideoReward");
  setter.videoRewardButton = &video.gameObject();
  engine::Button& play =
      ui::SlicedButton(window, "PreGamePlay", "green", Phrase::Text(4), {0.5f, 0}, {420, 150}, {0, 110});
  play.BindOperation(setter, "PlayButton");
  return setter;
}

}  // namespace freekick
