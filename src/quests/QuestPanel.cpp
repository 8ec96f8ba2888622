/*
 * Builds the quests panel's content and the alert badge out of QuestWidgets elements, and wires
 * each card's images, texts and button into the QuestSetter on that card. Nothing about a quest is
 * decided here: the builders fix place, size and style, and the setter later fills in icon, text,
 * progress and reward from its slot. Phrase labels are given a phrase number, while plain labels
 * start without text.
 */
#include "quests/QuestPanel.h"

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/QuestSetter.h"
#include "quests/QuestWidgets.h"

namespace freekick {
namespace {

using engine::Color;
using engine::Vector2;
using W = QuestWidgets;

constexpr int kBodyPhrase = 83;
constexpr int kNewPhrase = 80;
constexpr int kAlertPhrase = 82;

constexpr Color kCard{0.84f, 0.91f, 1, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kRight{1, 0.5f};
constexpr Vector2 kTopLeft{0, 1};

constexpr Vector2 kCardSize{860, 290};
// Offsets from the window's centre, y upwards: card i sits at 250 - 320 * i, so the three are at
// 250, -70 and -390. Cards are 290 high, which leaves a gap of 30 between them.
constexpr float kFirstCardY = 250;
constexpr float kCardSpacing = 320;

void BuildCard(engine::GameObject& window, int index) {
  const std::string n = std::to_string(index);
  engine::GameObject& card = W::Sliced("QuestCard" + n, window, kCentre, kCardSize,
                                       {0, kFirstCardY - kCardSpacing * index}, "UI/panel", 64, 0.7f, kCard)
                                 .gameObject();
  // Awake adds the claim handler only if rewardButton is set by then, so the wiring below has to
  // be done before the setter wakes.
  QuestSetter& setter = card.AddComponent<QuestSetter>();
  setter.slot = static_cast<QuestManager::slots>(index);

  setter.icon = &W::Picture("QuestIcon" + n, card, kLeft, {180, 180}, {120, 0}, Color::White());
  setter.icon->SetPreserveAspect(true);
  setter.questName = &W::Label("QuestText" + n, card, kLeft, {390, 140}, {420, 45}, 42,
                               engine::TextAnchor::MiddleLeft, W::kInk);
  setter.progressBar = &W::Bar("QuestBar" + n, card, kLeft, {390, 52}, {420, -72});
  // Placed in the fill image that Bar returns; that image has the bar's full size, so the count
  // stays centred however little is filled.
  setter.barAmount =
      &W::Label("QuestSteps" + n, setter.progressBar->gameObject(), kCentre, {390, 52}, {0, 2}, 32);

  setter.rewardIcon = &W::Picture("QuestRewardIcon" + n, card, kRight, {80, 80}, {-185, 70}, Color::White());
  setter.rewardIcon->SetPreserveAspect(true);
  setter.rewardAmount = &W::Label("QuestReward" + n, card, kRight, {110, 80}, {-85, 70}, 48,
                                  engine::TextAnchor::MiddleLeft, W::kInk);
  // No sprite yet: SetSkin picks one by whether the quest is completed.
  engine::Image& claimImage =
      W::Picture("QuestClaim" + n, card, kRight, {230, 100}, {-135, -60}, Color::White());
  setter.rewardButton = &claimImage.gameObject().AddComponent<engine::Button>();
  setter.rewardTextButton =
      &W::Label("QuestClaimText" + n, claimImage.gameObject(), kCentre, {204, 84}, {0, 4}, 30);
  setter.rewardTextButton->SetFontStyle(engine::Text::FontStyle::Bold);

  engine::Image& badge =
      W::Sliced("QuestNew" + n, card, kTopLeft, {170, 70}, {100, -6}, "UI/button_red", 48, 0.45f);
  badge.SetRaycastTarget(false);
  W::Phrase("QuestNewText" + n, badge.gameObject(), kCentre, {150, 56}, {0, 2}, 34, kNewPhrase)
      .SetFontStyle(engine::Text::FontStyle::Bold);
  setter.newLabel = &badge.gameObject();
  // Hidden until SetSlot hears of a claim of this slot.
  setter.newLabel->SetActive(false);
}

}  // namespace

void BuildQuestCards(engine::GameObject& window) {
  engine::World::BuildScope build(window.world());
  W::Phrase("QuestBody", window, kTop, {820, 110}, {0, -205}, 38, kBodyPhrase).SetColor(W::kInk);
  for (int i = 0; i < QuestManager::kSlotCount; ++i) BuildCard(window, i);
}

engine::GameObject& BuildQuestAlert(engine::GameObject& button) {
  engine::World::BuildScope build(button.world());
  engine::Image& alert =
      W::Sliced("QuestAlert", button, {0.5f, 1}, {250, 66}, {0, 20}, "UI/button_red", 48, 0.45f);
  // The badge hangs over the button's top edge, so it must not catch taps meant for the button.
  alert.SetRaycastTarget(false);
  W::Phrase("QuestAlertText", alert.gameObject(), kCentre, {230, 56}, {0, 2}, 30, kAlertPhrase)
      .SetFontStyle(engine::Text::FontStyle::Bold);
  alert.gameObject().SetActive(false);
  return alert.gameObject();
}

}  // namespace freekick
