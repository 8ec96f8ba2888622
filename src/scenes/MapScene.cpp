#include "scenes/MapScene.h"

#include "core/Sentences.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/ClockManager.h"
#include "meta/LivesSetter.h"
#include "meta/UnlimitedSetter.h"
#include "play/LevelManager.h"
#include "quests/QuestHelper.h"
#include "quests/QuestPanel.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

constexpr engine::Color kOpen{0.16f, 0.55f, 0.24f, 1};
constexpr engine::Color kEvent{0.85f, 0.5f, 0.1f, 1};
constexpr engine::Color kBackground{0.08f, 0.2f, 0.12f, 1};

// What the pre-game screen's play button does: close the previous story level's events, mark the
// level played, and go.
class PlaceholderLevelButton : public engine::Behaviour {
 public:
  LevelInfo* level = nullptr;

  void Play() {
    LevelManager::currentLevel = level;
    level->CloseEvents();
    level->SetPlayed(true);
    engine::SceneManager::LoadScene("GamePlay");
  }
  void Awake() override {
    if (auto* button = GetComponent<engine::Button>()) {
      button->onClick.Add(this, &PlaceholderLevelButton::Play);
      button->SetInteractable(level && level->unlock());
    }
  }
};

std::string Caption(const LevelInfo& level) {
  if (level.isEvent()) return "E" + level.levelId.substr(level.levelId.size() - 2);
  const std::string digits = level.levelId.substr(5);
  return std::to_string(std::stoi(digits) + 1) + std::string(static_cast<size_t>(level.starAmount()), '*');
}

}  // namespace

void BuildMapScene(engine::World& world) {
  engine::World::BuildScope scope(world);
  engine::GameObject& canvas = ui::Canvas(world, "MapCanvas");
  ui::Panel(ui::Stretch(canvas, "Background"), kBackground);

  engine::GameObject& lives = ui::Element(canvas, "Lives", {0.15f, 0.96f}, {260, 90});
  ui::Label(lives, "", 56);
  auto& clock = lives.AddComponent<ClockManager>();
  clock.clockName = "livesClock";
  clock.mins = 30;
  lives.AddComponent<LivesSetter>();

  LevelInfo* endless = nullptr;
  int story = 0;
  int events = 0;
  for (const auto& level : LevelManager::levels()) {
    if (level->unlimited) {
      endless = level.get();
      continue;
    }
    // Story levels in a grid of six columns, events in a row of their own below.
    const int index = level->isEvent() ? events++ : story++;
    const int column = index % 6;
    const int row = level->isEvent() ? 11 + index / 7 : index / 6;
    const engine::Vector2 position{
        -450.0f + 180.0f * static_cast<float>(level->isEvent() ? index % 7 : column),
        -130.0f * static_cast<float>(row)};
    engine::Button& button = ui::TextButton(canvas, level->levelId, Caption(*level), {0.5f, 0.88f},
                                            {160, 110}, position, level->isEvent() ? kEvent : kOpen);
    button.gameObject().AddComponent<PlaceholderLevelButton>().level = level.get();
  }
  if (endless) {
    engine::Button& button =
        ui::TextButton(canvas, "Unlimited", "Endless", {0.5f, 0.06f}, {420, 130}, {0, 0}, kEvent);
    button.gameObject().AddComponent<UnlimitedSetter>().level = endless;
  }

  // The quests: a button that opens their panel, the badge on it while a reward waits, and the helper
  // that fills the empty slots and opens the panel as the map opens.
  engine::Button& quests =
      ui::TextButton(canvas, "QuestsButton", "Quests", {0.85f, 0.96f}, {260, 90}, {0, 0}, kEvent);
  quests.GetComponentInChildren<engine::Text>()->gameObject().AddComponent<Sentences>().idPhrase = 7;
  engine::GameObject& panel = BuildQuestPanel(canvas);
  engine::GameObject* shown = &panel;
  quests.onClick.Add(&panel, [shown] { shown->SetActive(true); });
  auto& helper = world.CreateGameObject("QuestHelper").AddComponent<QuestHelper>();
  helper.questPanel = &panel;
  helper.questAlert = &BuildQuestAlert(quests.gameObject());
}

}  // namespace freekick
