/*
 * Builds the two video-offer windows and the gift object of a play scene. Each window takes the
 * same path: BuildWindow makes the frame, an offer component goes on its root, and the small
 * helpers create texts and buttons whose pointers land in that component's fields. The code here
 * only lays out and wires; amounts and most texts start empty for the components to fill. The HUD,
 * the GameManager with its clock, and the current level must be set up beforehand, because all of
 * them are read during the build.
 */
#include "scenes/PlayOffers.h"

#include <string>

#include "core/FxSetter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"
#include "play/LevelManager.h"
#include "rewards/ExtraReward.h"
#include "rewards/ExtraVideoRewardInGame.h"
#include "rewards/UnlimitedRewards.h"
#include "scenes/BackClose.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"
#include "scenes/OrientationFit.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kBox{0.06f, 0.12f, 0.28f, 1};

// The text starts empty, and `at` is an offset from the parent's centre. The default ink colour
// suits the window body; the dark boxes pass a light colour instead.
engine::Text& Line(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
                   int fontSize, Color color = kit::kInk) {
  engine::Text& text = ui::Label(ui::Element(parent, name, {0.5f, 0.5f}, size, at), "", fontSize,
                                 engine::TextAnchor::MiddleCenter, color);
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  return text;
}

engine::Image& Icon(GameObject& parent, const std::string& name, const std::string& sprite,
                    engine::Vector2 at) {
  engine::Image& image = ui::SpriteImage(ui::Element(parent, name, {0.5f, 0.5f}, {150, 150}, at), sprite);
  image.SetRaycastTarget(false);
  return image;
}

// The extra on offer: the amount over the kind of extra, in a box of its own.
void ExtraBox(GameObject& window, const std::string& prefix, engine::Vector2 at, engine::Text*& amount,
              engine::Text*& type) {
  // `amount` and `type` are references to the offer's own pointer fields, so assigning them here
  // wires the component. The amount spans -45 to 125 and the type -135 to -55, which leaves both
  // inside the box's ±145.
  GameObject& box = ui::Element(window, prefix + "Extra", {0.5f, 0.5f}, {420, 290}, at);
  ui::Panel(box, kBox).SetRaycastTarget(false);
  amount = &Line(box, prefix + "ExtraAmount", {400, 170}, {0, 40}, 150, kit::kGold);
  type = &Line(box, prefix + "ExtraType", {400, 80}, {0, -95}, 60, Color::White());
}

// A phrase read as the screen is built (the boot loads the dictionary); `fallback` without one.
std::string Caption(int phrase, const char* fallback) {
  std::string text = Phrase::Text(phrase);
  return text.empty() ? fallback : text;
}

// Watch (green, right) and decline (blue, left) at the bottom of the window; the back key declines.
void Choices(const Window& w, const std::string& watch, const std::string& decline, engine::Button*& reward,
             engine::Button*& cancel) {
  // Centres at ±205 with a width of 390 leave a gap of 20 between the buttons. No operation is
  // bound here; the pointers only go back to the offer.
  reward = &ui::SlicedButton(*w.body, watch, "green", Caption(16, "Watch video"), {0.5f, 0}, {390, 130},
                             {205, 110});
  cancel = &ui::SlicedButton(*w.body, decline, "blue", Caption(17, "No, thanks"), {0.5f, 0}, {390, 130},
                             {-205, 110});
  // Closing means declining here, so the decline button is the only way out.
  w.close->gameObject().SetActive(false);
  // Needs the BackClose that BuildWindow put on the root, and `cancel` already assigned above.
  w.root->GetComponent<BackClose>()->button = cancel;
}

void ContinueOffer(GameObject& canvas, HudSetter& hud, GameManager& rules) {
  const Window w = BuildWindow(canvas, "ExtraRewardPanel", {920, 1100}, ExtraReward::kShotsTitle);
  hud.extraRewardPanel = w.root;
  auto& offer = w.root->AddComponent<ExtraReward>();
  offer.hud = &hud;
  offer.gm = &rules;
  offer.title = w.title;
  // The icon is chosen once, at build time: a level with 5 shots shows the balls, one with 0 shows
  // the time icon, and no level at all counts as shots.
  const bool shots = !LevelManager::currentLevel || LevelManager::currentLevel->shoots > 0;
  Icon(*w.body, "ExtraRewardIcon", shots ? "UIReferences/balones" : "UIReferences/tiempo", {0, 330});
  ExtraBox(*w.body, "ExtraReward", {0, 80}, offer.extraAmountText, offer.extraTypeText);
  offer.msg = &Line(*w.body, "ExtraRewardMsg", {820, 160}, {0, -170}, 48);
  Choices(w, "RewardVideo", "Continue", offer.rewardButton, offer.continueButton);
}

void StartOffer(GameObject& canvas, HudSetter& hud, GameManager& rules) {
  const Window w = BuildWindow(canvas, "StartOfferPanel", {920, 1100}, 60);
  auto& offer = w.root->AddComponent<ExtraVideoRewardInGame>();
  offer.gm = &rules;
  // Copied now, so the GameManager must already hold its clock.
  offer.clock = rules.clock;
  // The HUD's own canvas: every in-game display sits on it.
  if (hud.pausePanel) offer.inGamePanel = &hud.pausePanel->transform().parent()->gameObject();
  GameObject& current = ui::Element(*w.body, "StartOfferCurrent", {0.5f, 0.5f}, {700, 200}, {0, 320});
  Line(current, "StartOfferCurrentCaption", {700, 60}, {0, 60}, 46).SetText(Caption(61, "This level"));
  offer.currentLabel = &Icon(current, "StartOfferCurrentIcon", "UIReferences/balones-rojo", {-110, -40});
  offer.currentAmountText = &Line(current, "StartOfferCurrentAmount", {260, 110}, {90, -40}, 90);
  // Left-aligned so the number starts beside the icon, whatever its length: the text begins at -40
  // and the icon ends at -35.
  offer.currentAmountText->SetAlignment(engine::TextAnchor::MiddleLeft);
  ExtraBox(*w.body, "StartOffer", {0, 30}, offer.extraAmountText, offer.extraTypeText);
  offer.infoText = &Line(*w.body, "StartOfferInfo", {820, 160}, {0, -200}, 48);
  Choices(w, "ShowVideoReward", "DisablePanel", offer.rewardButton, offer.cancelButton);
  // Shown as the level starts; it closes itself at once where it has nothing to offer.
  w.root->SetActive(true);
}

// Created on every level, without testing its kind, and outside the canvas, so hiding a panel
// leaves it running.
void EndlessGifts(engine::World& world) {
  GameObject& gifts = world.CreateGameObject("UnlimitedRewards");
  gifts.AddComponent<engine::AudioSource>().SetClip(engine::AudioClip::Load("Sound/gift"));
  gifts.AddComponent<FxSetter>();
  gifts.AddComponent<UnlimitedRewards>();
}

}  // namespace

void BuildPlayOffers(engine::World& world, HudSetter& hud, GameManager& rules) {
  // A canvas separate from the HUD's is required: the start offer holds the HUD's canvas as the
  // panel to hide, and a window placed on it would vanish too.
  GameObject& canvas = ui::Canvas(world, "OfferCanvas", 12);
  canvas.AddComponent<OrientationFit>();
  BuildRewardPopUp(canvas);
  ContinueOffer(canvas, hud, rules);
  StartOffer(canvas, hud, rules);
  EndlessGifts(world);
}

}  // namespace freekick
