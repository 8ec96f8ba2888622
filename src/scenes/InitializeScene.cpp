#include "scenes/InitializeScene.h"

#include "ads/Adman.h"
#include "ads/AdmanMsgSetter.h"
#include "core/LanguageSetter.h"
#include "core/SentencesReader.h"
#include "core/SettingsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/sdkscreens/SdkScreens.h"
#include "engine/ui/Text.h"
#include "meta/RotateLoading.h"
#include "meta/StoryManager.h"
#include "physics/SoundManager.h"
#include "scenes/AdsSetup.h"
#include "scenes/MetaKit.h"
#include "scenes/StoryPanels.h"
#include "scenes/UiKit.h"
#include "services/AnalyticsManager.h"
#include "services/GAInitializer.h"
#include "services/GameServicesManager.h"

namespace freekick {
namespace {

// The scene that follows the boot scene: the advert mediator's `nextScene`.
constexpr const char* kNextScene = "Map";

// The services that live for the whole run. A second visit to the boot scene finds them alive.
void CreateServices(engine::World& world) {
  if (SentencesReader::instance) return;
  // The opening story is asked for at every start; the story manager shows it once ever.
  StoryManager::idToShow = kOpeningStory;
  engine::GameObject& dictionary = world.CreateGameObject("SentencesReader");
  dictionary.AddComponent<SentencesReader>();
  dictionary.AddComponent<LanguageSetter>();

  engine::GameObject& analytics = world.CreateGameObject("AnalyticsManager");
  analytics.AddComponent<AnalyticsManager>();
  analytics.AddComponent<GAInitializer>();

  world.CreateGameObject("GameServicesManager").AddComponent<GameServicesManager>();

  engine::GameObject& settings = world.CreateGameObject("SettingsManager");
  settings.AddComponent<SettingsManager>();
  engine::DontDestroyOnLoad(&settings);

  engine::GameObject& sounds = world.CreateGameObject("SoundManager");
  sounds.AddComponent<SoundManager>();
  engine::DontDestroyOnLoad(&sounds);

  // The local SDKs' screens (advert card, banner, the game services' lists) stay over every scene.
  engine::GameObject& sdkScreens = world.CreateGameObject("SdkScreens");
  sdkScreens.AddComponent<engine::SdkScreens>();
  engine::DontDestroyOnLoad(&sdkScreens);

  CreateAdman(world, kNextScene);
}

void BuildLoadingScreen(engine::World& world) {
  engine::GameObject& canvas = ui::Canvas(world, "LoadingCanvas");
  ui::Backdrop(canvas, "Background", kit::kPitchGreen, kit::kNightBlue);

  engine::GameObject& title = ui::Element(canvas, "Title", {0.5f, 0.5f}, {1000, 260}, {0, 420});
  ui::ShadowedLabel(title, "FREEKICK", 170, engine::Color::White());

  engine::GameObject& glow = ui::Element(canvas, "Glow", {0.5f, 0.5f}, {560, 560}, {0, -40});
  ui::SpriteImage(glow, "UI/glow", engine::Color{1, 1, 1, 0.55f});
  engine::GameObject& ball = ui::Element(canvas, "Spinner", {0.5f, 0.5f}, {260, 260}, {0, -40});
  ui::SpriteImage(ball, "Icons/Balls/classic");
  ball.AddComponent<RotateLoading>();

  engine::GameObject& line = ui::Element(canvas, "Status", {0.5f, 0.5f}, {1000, 120}, {0, -520});
  ui::Label(line, "", 56);
  line.AddComponent<AdmanMsgSetter>();
}

}  // namespace

void BuildInitializeScene(engine::World& world) {
  CreateServices(world);
  BuildLoadingScreen(world);
  // Back on the boot screen later in the run: the mediator has done its part already.
  if (Adman::instance && Adman::instance->initialized()) engine::SceneManager::LoadScene(kNextScene);
}

}  // namespace freekick
