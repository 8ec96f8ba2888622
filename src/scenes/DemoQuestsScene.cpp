#include "scenes/DemoQuestsScene.h"

#include "core/SentencesReader.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "quests/QuestHelper.h"
#include "quests/QuestManager.h"
#include "quests/QuestPanel.h"
#include "quests/QuestPopup.h"
#include "quests/QuestWidgets.h"

namespace freekick {
namespace {

constexpr float kClaimSeconds = 1.0f;
constexpr float kPanelSeconds = 1.5f;

// Plays the player's part: presses the claim button of the first completed quest, then closes the
// panel and, standing in for play, reports a step of the first quest in progress, which opens the
// pop-up.
class DemoQuestsDirector : public engine::Behaviour {
 public:
  engine::GameObject* panel = nullptr;
  // The map's quest helper, woken once the dictionary has loaded (the boot scene does that in the game).
  engine::GameObject* map = nullptr;

  void Start() override {
    map->SetActive(true);
    StartCoroutine(Play());
  }

 private:
  engine::Routine Play() {
    co_await engine::WaitForSeconds(kClaimSeconds);
    for (int i = 0; i < QuestManager::kSlotCount; ++i) {
      if (!QuestManager::GetQuestByIndex(i).IsCompleted()) continue;
      engine::GameObject* claim = world().Find("QuestClaim" + std::to_string(i));
      if (claim) claim->GetComponent<engine::Button>()->Click();
      break;
    }
    co_await engine::WaitForSeconds(kPanelSeconds);
    panel->SetActive(false);
    for (int i = 0; i < QuestManager::kSlotCount; ++i) {
      const QuestManager::Quest slot = QuestManager::GetQuestByIndex(i);
      const QuestInfo* quest = slot.info();
      if (!quest || slot.IsCompleted()) continue;
      QuestManager::ReportQuest(quest->questId, 1);
      co_return;
    }
  }
};

}  // namespace

void BuildDemoQuestsScene(engine::World& world) {
  engine::World::BuildScope build(world);
  world.CreateGameObject("Dictionary").AddComponent<SentencesReader>();
  world.CreateGameObject("Main Camera")
      .AddComponent<engine::Camera>()
      .SetBackgroundColor({0.2f, 0.55f, 0.3f, 1});

  engine::GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& questsButton =
      QuestWidgets::Picture("QuestsButton", canvas, {0, 1}, {260, 110}, {170, -90}, {0.95f, 0.75f, 0.15f, 1})
          .gameObject();
  QuestWidgets::Phrase("QuestsButtonText", questsButton, {0.5f, 0.5f}, {240, 100}, {0, 0}, 44, 7);
  BuildQuestPopup(canvas);
  engine::GameObject& panel = BuildQuestPanel(canvas);

  engine::GameObject& map = world.CreateGameObject("QuestHelper");
  map.SetActive(false);
  QuestHelper& helper = map.AddComponent<QuestHelper>();
  helper.questPanel = &panel;
  helper.questAlert = &BuildQuestAlert(questsButton);
  DemoQuestsDirector& director = world.CreateGameObject("Director").AddComponent<DemoQuestsDirector>();
  director.panel = &panel;
  director.map = &map;
}

}  // namespace freekick
