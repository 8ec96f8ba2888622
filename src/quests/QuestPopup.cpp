#include "quests/QuestPopup.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/TimeEvent.h"
#include "quests/QuestSetterInGame.h"
#include "quests/QuestWidgets.h"

namespace freekick {
namespace {

using engine::Color;
using engine::Vector2;
using W = QuestWidgets;

constexpr Color kBanner{0.09f, 0.2f, 0.42f, 0.93f};
// Game time, so slow motion keeps it open longer.
constexpr float kShownSeconds = 2.5f;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kLeft{0, 0.5f};

}  // namespace

engine::GameObject& BuildQuestPopup(engine::GameObject& canvas) {
  engine::World::BuildScope build(canvas.world());
  // The host stays active while the banner opens and closes: the waits for a closed banner run on it.
  engine::GameObject& host = W::Element("QuestPopupHost", canvas, {0.5f, 1}, {1000, 230}, {0, -470});
  QuestSetterInGame& setter = host.AddComponent<QuestSetterInGame>();

  engine::Image& banner = W::Picture("QuestPopup", host, kCentre, {1000, 230}, {0, 0}, kBanner);
  setter.questObject = &banner.gameObject();
  setter.icon =
      &W::Picture("QuestPopupIcon", banner.gameObject(), kLeft, {180, 180}, {115, 0}, Color::White());
  setter.icon->SetPreserveAspect(true);
  setter.questName = &W::Label("QuestPopupText", banner.gameObject(), kLeft, {740, 110}, {600, 45}, 46,
                               engine::TextAnchor::MiddleLeft);
  setter.progressBar = &W::Bar("QuestPopupBar", banner.gameObject(), kLeft, {740, 50}, {600, -60});
  setter.barAmount =
      &W::Label("QuestPopupSteps", setter.progressBar->gameObject(), kCentre, {740, 50}, {0, 0}, 36);

  // It closes itself a while after each opening, or at a tap.
  engine::GameObject* shown = &banner.gameObject();
  banner.gameObject().AddComponent<engine::Button>().onClick.Add(shown, [shown] { shown->SetActive(false); });
  auto& close = banner.gameObject().AddComponent<TimeEvent>();
  close.time = kShownSeconds;
  close.invokeAt = TimeEvent::magicMethods::OnEnable;
  close.OnTimeEnd.Add(shown, [shown] { shown->SetActive(false); });
  banner.gameObject().SetActive(false);
  return host;
}

}  // namespace freekick
