#include "scenes/PlayOffers.h"

#include <string>

#include "core/FxSetter.h"
#include "core/Sentences.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"
#include "play/LevelManager.h"
#include "rewards/ExtraReward.h"
#include "rewards/ExtraVideoRewardInGame.h"
#include "rewards/UnlimitedRewards.h"
#include "scenes/MapPanels.h"
#include "scenes/PlayHud.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
constexpr Color kGreen{0.2f, 0.62f, 0.28f, 1};
constexpr Color kBlue{0.18f, 0.42f, 0.78f, 1};
constexpr Color kBox{0, 0, 0, 0.3f};

engine::Text& Line(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
                   int fontSize, Color color = Color::White()) {
  return ui::Label(ui::Element(parent, name, {0.5f, 0.5f}, size, at), "", fontSize,
                   engine::TextAnchor::MiddleCenter, color);
}

engine::Image& Icon(GameObject& parent, const std::string& name, const std::string& sprite,
                    engine::Vector2 at) {
  auto& image = ui::Element(parent, name, {0.5f, 0.5f}, {150, 150}, at).AddComponent<engine::Image>();
  image.SetSprite(engine::Sprite::Load(sprite));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

// The extra on offer: "+" and the amount over the kind of extra, in a box of its own.
void ExtraBox(GameObject& window, const std::string& prefix, engine::Vector2 at, engine::Text*& amount,
              engine::Text*& type) {
  GameObject& box = ui::Element(window, prefix + "Extra", {0.5f, 0.5f}, {420, 300}, at);
  ui::Panel(box, kBox);
  amount = &Line(box, prefix + "ExtraAmount", {400, 170}, {0, 40}, 150, kGold);
  type = &Line(box, prefix + "ExtraType", {400, 80}, {0, -95}, 60);
}

engine::Button& PhraseButton(GameObject& window, const std::string& name, int phrase,
                             const std::string& caption, float x, Color color) {
  engine::Button& button = ui::TextButton(window, name, caption, {0.5f, 0}, {380, 140}, {x, 130}, color);
  button.transform().GetChild(0)->gameObject().AddComponent<Sentences>().idPhrase = phrase;
  return button;
}

void ContinueOffer(GameObject& canvas, HudSetter& hud, GameManager& rules) {
  GameObject& window = BuildPlayWindow(canvas, "ExtraRewardPanel", ExtraReward::kShotsTitle, "Out of shots!");
  GameObject& panel = window.transform().parent()->gameObject();
  panel.SetActive(false);
  hud.extraRewardPanel = &panel;
  auto& offer = panel.AddComponent<ExtraReward>();
  offer.hud = &hud;
  offer.gm = &rules;
  // The title follows the level; the window's own phrase would overwrite it.
  if (engine::Transform* title = window.transform().GetChild(0)) {
    if (auto* phrase = title->gameObject().GetComponent<Sentences>()) phrase->work = false;
    offer.title = title->gameObject().GetComponent<engine::Text>();
  }
  const bool shots = !LevelManager::currentLevel || LevelManager::currentLevel->shoots > 0;
  Icon(window, "ExtraRewardIcon", shots ? "UIReferences/balones" : "UIReferences/tiempo", {0, 330});
  ExtraBox(window, "ExtraReward", {0, 60}, offer.extraAmountText, offer.extraTypeText);
  offer.msg = &Line(window, "ExtraRewardMsg", {820, 160}, {0, -200}, 50);
  offer.rewardButton = &PhraseButton(window, "RewardVideo", 16, "Watch video", 210, kGreen);
  offer.continueButton = &PhraseButton(window, "Continue", 17, "No, thanks", -210, kBlue);
}

void StartOffer(GameObject& canvas, HudSetter& hud, GameManager& rules) {
  GameObject& window = BuildPlayWindow(canvas, "StartOfferPanel", 60, "Start with a boost!");
  GameObject& panel = window.transform().parent()->gameObject();
  auto& offer = panel.AddComponent<ExtraVideoRewardInGame>();
  offer.gm = &rules;
  offer.clock = rules.clock;
  // The HUD's own canvas: every in-game display sits on it.
  if (hud.pausePanel) offer.inGamePanel = &hud.pausePanel->transform().parent()->gameObject();
  GameObject& current = ui::Element(window, "StartOfferCurrent", {0.5f, 0.5f}, {700, 170}, {0, 330});
  ui::Label(ui::Element(current, "StartOfferCurrentCaption", {0.5f, 1}, {700, 60}, {0, -30}), "This level",
            46)
      .gameObject()
      .AddComponent<Sentences>()
      .idPhrase = 61;
  offer.currentLabel = &Icon(current, "StartOfferCurrentIcon", "UIReferences/balones-rojo", {-110, -85});
  offer.currentAmountText =
      &ui::Label(ui::Element(current, "StartOfferCurrentAmount", {0.5f, 0.5f}, {260, 110}, {90, -85}), "", 90,
                 engine::TextAnchor::MiddleLeft);
  ExtraBox(window, "StartOffer", {0, 20}, offer.extraAmountText, offer.extraTypeText);
  offer.infoText = &Line(window, "StartOfferInfo", {820, 160}, {0, -230}, 50);
  offer.rewardButton = &PhraseButton(window, "ShowVideoReward", 16, "Watch video", 210, kGreen);
  offer.cancelButton = &PhraseButton(window, "DisablePanel", 17, "No, thanks", -210, kBlue);
}

void EndlessGifts(engine::World& world) {
  GameObject& gifts = world.CreateGameObject("UnlimitedRewards");
  gifts.AddComponent<engine::AudioSource>().SetClip(engine::AudioClip::Load("Sound/gift"));
  gifts.AddComponent<FxSetter>();
  gifts.AddComponent<UnlimitedRewards>();
}

}  // namespace

void BuildPlayOffers(engine::World& world, HudSetter& hud, GameManager& rules) {
  GameObject& canvas = ui::Canvas(world, "OfferCanvas", 12);
  BuildRewardPopUp(canvas);
  ContinueOffer(canvas, hud, rules);
  StartOffer(canvas, hud, rules);
  EndlessGifts(world);
}

}  // namespace freekick
