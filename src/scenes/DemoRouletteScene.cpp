#include "scenes/DemoRouletteScene.h"

#include <cmath>

#include "core/SentencesReader.h"
#include "core/SerializationManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "meta/PanelManager.h"
#include "rewards/MiniRoulette.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "scenes/MapScene.h"

namespace freekick {
namespace {

// Plays the player's part on the map: opens the roulette, spins, and taps so that the wheel comes to
// rest on `target`; a ball or boots sector then has its mini roulette stopped after a while too.
class DemoRouletteDirector : public engine::Behaviour {
 public:
  int target = 0;
  int tickets = 1;

  // The map is built once the dictionary, which starts first, has loaded the phrases.
  void Start() override {
    RouletteManager::SetTickets(tickets);
    // The one-time hints would cover the roulette.
    SerializationManager::SaveFile(PanelManager::kRouletteShowed, true);
    SerializationManager::SaveFile(PanelManager::kCustomizeShowed, true);
    BuildMapScene(world());
    StartCoroutine(Play());
  }

 private:
  void Click(const std::string& name) {
    if (engine::GameObject* object = world().Find(name)) object->GetComponent<engine::Button>()->Click();
  }

  // The sector the wheel rests on if stopped now: the step under way ends (between frames the wheel may
  // stand on a step's end, with no step under way), then the slowing steps follow.
  static int RestingSector(const Roulette& wheel) {
    const float steps = wheel.transform().localEulerAngles().z / wheel.maxAngle;
    const int step = static_cast<int>(std::ceil(steps - 1e-3f));
    return (step + wheel.randomExtraMove) % 12;
  }

  engine::Routine Play() {
    co_await engine::WaitForSeconds(0.6f);
    // The quests the map may open by itself would cover the roulette.
    if (engine::GameObject* quests = world().Find("QuestPanel")) quests->SetActive(false);
    Click("RouletteButton");
    co_await engine::WaitForSeconds(0.6f);
    Click("SpinRoulette");
    co_await engine::WaitForSeconds(1.5f);
    RouletteManager* manager = RouletteManager::instance;
    if (!manager || !manager->roulette) co_return;
    co_await engine::WaitUntil([manager, this] { return RestingSector(*manager->roulette) == target; });
    manager->StopRoulette();
    co_await engine::WaitUntil([manager] { return manager->miniRoulette && manager->miniRoulette->work; });
    co_await engine::WaitForSeconds(1.5f);
    manager->StopMiniRoulette();
  }
};

void BuildDemo(engine::World& world, int target, int tickets) {
  engine::World::BuildScope build(world);
  if (!SentencesReader::instance) world.CreateGameObject("Dictionary").AddComponent<SentencesReader>();
  auto& director = world.CreateGameObject("Director").AddComponent<DemoRouletteDirector>();
  director.target = target;
  director.tickets = tickets;
}

}  // namespace

void BuildDemoRouletteScene(engine::World& world) {
  BuildDemo(world, 0, 1);
}

void BuildDemoMiniRouletteScene(engine::World& world) {
  BuildDemo(world, 2, 3);
}

}  // namespace freekick
