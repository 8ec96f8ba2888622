#include "scenes/DemoServicesScene.h"

#include "core/SentencesReader.h"
#include "core/SerializationManager.h"
#include "engine/core/Engine.h"
#include "engine/sdk/LocalGameServices.h"
#include "engine/sdk/Services.h"
#include "engine/sdkscreens/SdkScreens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "meta/PanelManager.h"
#include "scenes/MapScene.h"
#include "services/GameServicesManager.h"
#include "services/RateMeManager.h"

namespace freekick {
namespace {

// Plays the player's part: signs in, leaves a few scores and achievements behind, then opens each screen.
class DemoServicesDirector : public engine::Behaviour {
 public:
  void Start() override {
    // The one-time hints would cover the screens.
    SerializationManager::SaveFile(PanelManager::kRouletteShowed, true);
    SerializationManager::SaveFile(PanelManager::kCustomizeShowed, true);
    manager_ = &world().CreateGameObject("GameServicesManager").AddComponent<GameServicesManager>();
    BuildMapScene(world());
    StartCoroutine(Play());
  }

 private:
  static void Close(engine::World& world, const char* name) {
    if (engine::GameObject* panel = world.Find(name)) panel->SetActive(false);
  }

  // The panels the map opens by itself, which would stand behind the screens shown here.
  void CloseMapPanels() {
    for (const char* name : {"StoryStart1", "PreGamePanel", "QuestPanel"}) Close(world(), name);
  }

  engine::Routine Play() {
    manager_->Login();
    co_await engine::WaitUntil([] { return GameServicesManager::isConnected; });
    for (int score : {360, 540, 1250, 980, 720}) manager_->SubmitScore("rank", score);
    for (const char* id : {"stage1", "stage2", "Varlop"}) manager_->ReportAchievement(id);
    co_await engine::WaitForSeconds(1.5f);
    CloseMapPanels();
    if (engine::GameObject* settings = world().Find("Settings")) settings->GetComponent<engine::Button>()->Click();
    co_await engine::WaitForSeconds(1.5f);
    Close(world(), "SettingsPanel");
    CloseMapPanels();
    if (RateMeManager* rate = RateMeManager::instance) {
      rate->ShowRate();
      rate->OnChangeToggle(rate->starsToggles[3]);
      rate->starsToggles[3]->SetIsOn(true);
    }
    co_await engine::WaitForSeconds(1.5f);
    Close(world(), "RateMePanel");
    manager_->ShowAchievements();
    co_await engine::WaitForSeconds(1.5f);
    if (auto* local = dynamic_cast<engine::sdk::LocalGameServices*>(&engine::sdk::Services::gameServices())) {
      local->CloseUI();
    }
    manager_->ShowLeaderboards();
  }

  GameServicesManager* manager_ = nullptr;
};

}  // namespace

void BuildDemoServicesScene(engine::World& world) {
  engine::World::BuildScope build(world);
  if (!SentencesReader::instance) world.CreateGameObject("Dictionary").AddComponent<SentencesReader>();
  // The game services' screens live on the SDK screens the boot scene makes.
  if (!world.FindObjectOfType<engine::SdkScreens>()) {
    world.CreateGameObject("SdkScreens").AddComponent<engine::SdkScreens>();
  }
  world.CreateGameObject("Director").AddComponent<DemoServicesDirector>();
}

}  // namespace freekick
