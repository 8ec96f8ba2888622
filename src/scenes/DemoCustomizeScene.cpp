/*
 * Sets up a world with a phrase reader and a director, which then plays the customization screen
 * by itself. The director's Start lays out the map, quests and panel canvases, has the screen
 * built on them and starts a coroutine that sends the selection manager one tab after another.
 */
#include "scenes/DemoCustomizeScene.h"

#include "core/SentencesReader.h"
#include "engine/core/Engine.h"
#include "meta/PanelManager.h"
#include "scenes/CustomizeScreen.h"
#include "scenes/UiKit.h"
#include "shop/SelectionManager.h"

namespace freekick {
namespace {

constexpr float kTabSeconds = 2.5f;

class DemoCustomizeDirector : public engine::Behaviour {
 public:
  // Built once the dictionary, which starts first, has loaded the phrases.
  void Start() override {
    engine::GameObject& map = ui::Canvas(world(), "MapCanvas");
    engine::GameObject& quests = ui::Canvas(world(), "QuestsCanvas", 5);
    PanelManager& panels = ui::Canvas(world(), "PanelsCanvas", 10).AddComponent<PanelManager>();
    BuildCustomizeScreen(world(), map, quests, panels);
    // Searching with true also finds the manager while its object is inactive; Play searches
    // without it, so the object must be on by then.
    world().FindObjectOfType<SelectionManager>(true)->gameObject().SetActive(true);
    StartCoroutine(Play());
  }

 private:
  engine::Routine Play() {
    auto* selection = world().FindObjectOfType<SelectionManager>();
    for (const char* tab : {"SetWear", "SetShorts", "SetBoots", "SetBall", "SetPlayerSkin", "SetHat"}) {
      // Each tab takes 1.25 s of waiting and two steps of 0.625 s, 2.5 s in all.
      co_await engine::WaitForSeconds(kTabSeconds / 2);
      selection->CallOperation(tab);
      for (int step = 0; step < 2; ++step) {
        co_await engine::WaitForSeconds(kTabSeconds / 4);
        selection->Right();
      }
    }
  }
};

}  // namespace

void BuildDemoCustomizeScene(engine::World& world) {
  engine::World::BuildScope build(world);
  if (!SentencesReader::instance) world.CreateGameObject("Dictionary").AddComponent<SentencesReader>();
  world.CreateGameObject("Director").AddComponent<DemoCustomizeDirector>();
}

}  // namespace freekick
