#include "scenes/DemoQuestsScene.h"

#include "core/SentencesReader.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "quests/QuestHelper.h"
#include "quests/QuestManager.h"
#include "quests/QuestPopup.h"
#include "scenes/MapQuests.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

constexpr float kClaimSeconds = 1.0f;
constexpr float kPanelSeconds = 1.5f;

// Plays the player's part: presses the claim button of the first completed quest, then closes the
// panel and, standing in for play, reports a step of the first quest in progress, which opens the
// pop-up.
class DemoQuestsDirector : public engine::Behaviour {
 public:
  // Builds the screens once the dictionary, which starts first, has loaded the phrases: in the game
  // the boot scene has done that long before the map is built.
  void Start() override {
    engine::GameObject& canvas = ui::Canvas(world(), "Canvas");
    BuildQuestPopup(canvas);
    panel = BuildMapQuests(ui::Canvas(world(), "PanelsCanvas", 10), canvas, {-150, 280}).questPanel;
    StartCoroutine(Play());
  }

 private:
  engine::GameObject* panel = nullptr;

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
  if (!SentencesReader::instance) world.CreateGameObject("Dictionary").AddComponent<SentencesReader>();
  world.CreateGameObject("Main Camera")
      .AddComponent<engine::Camera>()
      .SetBackgroundColor({0.1f, 0.42f, 0.2f, 1});
  world.CreateGameObject("Director").AddComponent<DemoQuestsDirector>();
}

}  // namespace freekick
