#include "quests/QuestPanel.h"

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/QuestSetter.h"
#include "quests/QuestWidgets.h"

namespace freekick {
namespace {

using engine::Color;
using engine::Vector2;
using W = QuestWidgets;

constexpr int kTitlePhrase = 79;
constexpr int kBodyPhrase = 83;
constexpr int kNewPhrase = 80;
constexpr int kClosePhrase = 14;
constexpr int kAlertPhrase = 82;

constexpr Color kBackdrop{0, 0, 0, 0.6f};
constexpr Color kWindow{0.09f, 0.2f, 0.42f, 0.97f};
constexpr Color kCard{0.16f, 0.33f, 0.62f, 1};
constexpr Color kBadge{1, 0.55f, 0.1f, 1};
constexpr Color kCloseButton{0.85f, 0.25f, 0.25f, 1};

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kRight{1, 0.5f};
constexpr Vector2 kTopLeft{0, 1};

constexpr Vector2 kCardSize{900, 300};
constexpr float kCardSpacing = 330;

void Stretch(engine::GameObject& object) {
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

void BuildCard(engine::GameObject& window, int index) {
  const std::string n = std::to_string(index);
  engine::Image& background =
      W::Picture("QuestCard" + n, window, kCentre, kCardSize, {0, 280 - kCardSpacing * index}, kCard);
  engine::GameObject& card = background.gameObject();
  QuestSetter& setter = card.AddComponent<QuestSetter>();
  setter.slot = static_cast<QuestManager::slots>(index);

  setter.icon = &W::Picture("QuestIcon" + n, card, kLeft, {190, 190}, {120, 0}, Color::White());
  setter.icon->SetPreserveAspect(true);
  setter.questName =
      &W::Label("QuestText" + n, card, kLeft, {400, 150}, {430, 50}, 44, engine::TextAnchor::MiddleLeft);
  setter.progressBar = &W::Bar("QuestBar" + n, card, kLeft, {400, 46}, {430, -75});
  setter.barAmount =
      &W::Label("QuestSteps" + n, setter.progressBar->gameObject(), kCentre, {400, 46}, {0, 0}, 34);

  setter.rewardIcon = &W::Picture("QuestRewardIcon" + n, card, kRight, {80, 80}, {-190, 75}, Color::White());
  setter.rewardIcon->SetPreserveAspect(true);
  setter.rewardAmount =
      &W::Label("QuestReward" + n, card, kRight, {110, 80}, {-90, 75}, 48, engine::TextAnchor::MiddleLeft);
  engine::Image& claimImage =
      W::Picture("QuestClaim" + n, card, kRight, {230, 100}, {-135, -55}, Color::White());
  setter.rewardButton = &claimImage.gameObject().AddComponent<engine::Button>();
  setter.rewardTextButton =
      &W::Label("QuestClaimText" + n, claimImage.gameObject(), kCentre, {210, 90}, {0, 0}, 36);

  engine::Image& badge = W::Picture("QuestNew" + n, card, kTopLeft, {170, 60}, {95, -10}, kBadge);
  W::Phrase("QuestNewText" + n, badge.gameObject(), kCentre, {160, 56}, {0, 0}, 34, kNewPhrase);
  setter.newLabel = &badge.gameObject();
  setter.newLabel->SetActive(false);
}

}  // namespace

engine::GameObject& BuildQuestPanel(engine::GameObject& canvas) {
  engine::World::BuildScope build(canvas.world());
  engine::GameObject& panel = canvas.world().CreateGameObject("QuestPanel", &canvas.transform());
  Stretch(panel);
  panel.AddComponent<engine::Image>().SetColor(kBackdrop);  // also keeps taps off the map behind

  engine::GameObject& window =
      W::Picture("QuestWindow", panel, kCentre, {980, 1400}, {0, 0}, kWindow).gameObject();
  W::Phrase("QuestTitle", window, kTop, {900, 110}, {0, -80}, 76, kTitlePhrase);
  W::Phrase("QuestBody", window, kTop, {880, 100}, {0, -185}, 36, kBodyPhrase);
  for (int i = 0; i < QuestManager::kSlotCount; ++i) BuildCard(window, i);

  engine::Image& close = W::Picture("QuestClose", window, kBottom, {320, 110}, {0, 95}, kCloseButton);
  W::Phrase("QuestCloseText", close.gameObject(), kCentre, {300, 100}, {0, 0}, 44, kClosePhrase);
  engine::GameObject* shown = &panel;
  close.gameObject().AddComponent<engine::Button>().onClick.Add(&panel, [shown] { shown->SetActive(false); });

  panel.SetActive(false);
  return panel;
}

engine::GameObject& BuildQuestAlert(engine::GameObject& button) {
  engine::World::BuildScope build(button.world());
  engine::Image& alert = W::Picture("QuestAlert", button, {1, 1}, {190, 64}, {-20, 0}, kBadge);
  alert.SetRaycastTarget(false);
  W::Phrase("QuestAlertText", alert.gameObject(), kCentre, {180, 60}, {0, 0}, 30, kAlertPhrase);
  alert.gameObject().SetActive(false);
  return alert.gameObject();
}

}  // namespace freekick
