#include "scenes/MapScene.h"

#include "ads/ShowBanner.h"
#include "core/MusicSetter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/MagicEvent.h"
#include "meta/PanelManager.h"
#include "meta/PreGameSetter.h"
#include "meta/ScrollSetter.h"
#include "meta/StoryManager.h"
#include "play/LevelManager.h"
#include "scenes/CustomizeScreen.h"
#include "scenes/BannerInset.h"
#include "quests/QuestHelper.h"
#include "scenes/MapFlow.h"
#include "scenes/MapGifts.h"
#include "scenes/MapHud.h"
#include "scenes/MapNodes.h"
#include "scenes/MapPanels.h"
#include "scenes/MapQuests.h"
#include "scenes/MapRoulette.h"
#include "scenes/MapShop.h"
#include "scenes/MapServices.h"
#include "scenes/MetaKit.h"
#include "scenes/OrientationFit.h"
#include "scenes/PreGamePanel.h"
#include "scenes/StoryPanels.h"
#include "scenes/UiKit.h"
#include "scenes/WarmUp.h"

namespace freekick {
namespace {

engine::GameObject& MenuCanvas(engine::World& world, const char* name, int order) {
  engine::GameObject& canvas = ui::Canvas(world, name, order);
  canvas.AddComponent<OrientationFit>();
  return canvas;
}

LevelInfo* EndlessLevel() {
  for (const auto& level : LevelManager::levels()) {
    if (level->unlimited) return level.get();
  }
  return nullptr;
}

void Music(engine::World& world) {
  engine::GameObject& music = world.CreateGameObject("MapMusic");
  auto& source = music.AddComponent<engine::AudioSource>();
  // Setting the clip has it decoded on a worker meanwhile; it starts as the map wakes.
  source.SetClip(engine::AudioClip::Load("Sound/BG_Football_Menu"));
  source.SetLoop(true);
  source.SetVolume(0.6f);
  music.AddComponent<MusicSetter>();
}

}  // namespace

void BuildMapScene(engine::World& world) {
  WarmUpLoads(world);
  engine::GameObject& map = MenuCanvas(world, "MapCanvas", 0);
  ui::Backdrop(map, "MapBackground", kit::kPitchGreen, kit::kNightBlue);
  map.AddComponent<ShowBanner>();
  ScrollSetter& scroll = BuildLevelMap(map, kTopBar, kBottomBar);
  MapBars bars = BuildMapBars(map, EndlessLevel());

  engine::GameObject& top = MenuCanvas(world, "LoadingCanvas", 30);
  engine::GameObject& loading = BuildLoadingPanel(top);
  engine::GameObject& panels = MenuCanvas(world, "PanelsCanvas", 10);
  PreGameSetter& preGame = BuildPreGame(panels, loading);
  engine::GameObject* settings = nullptr;
  PanelManager& manager = BuildMapPanels(panels, settings);
  BuildServicesButtons(*settings);
  engine::GameObject& rating = BuildRatePanel(panels, map);
  BuildMapShop(panels, manager);
  StoryManager& stories = BuildStoryPanels(MenuCanvas(world, "StoryCanvas", 20));
  // The quests button sits at the map's right edge, above the first stage's banner; their panel opens
  // under the other panels, so the pre-game screen the map opens by itself comes first.
  engine::GameObject& questsCanvas = MenuCanvas(world, "QuestsCanvas", 5);
  QuestHelper& quests = BuildMapQuests(questsCanvas, map, {-150, kBottomBar + 330});
  // Above the roulette button at the left edge.
  engine::GameObject& gifts = BuildMapGifts(map, {110, kBottomBar + 370});
  LiftAboveBanner(map, {bars.bottom, world.Find("QuestsButton"), &gifts});
  BuildCustomizeScreen(world, map, questsCanvas, manager);

  // Any panel the player must deal with first keeps the map from opening a level by itself.
  scroll.dontOpenWithThisPanels = {
      manager.livesPanel,        manager.coinsPanel,       manager.hardCoinsPanel,       manager.ticketsPanel,
      manager.customizeMsgPanel, manager.rouletteMsgPanel, manager.changeControlMsgPanel};
  // The map opens already showing the level to play; the scroller's own step follows half a second later.
  auto& firstFrame = scroll.gameObject().AddComponent<MagicEvent>();
  firstFrame.startEvents.Add(&scroll, [&scroll] {
    if (engine::RectTransform* node = scroll.GetCurrentLevelPos()) scroll.ScrollFocus(*node);
  });
  bars.play->BindOperation(scroll, "SetCurrentPos");
  bars.endless->onClick.Add(&loading, [&loading] { loading.SetActive(true); });
  BuildMapRoulette(map, manager, *bars.ticketsCounter);
  bars.settings->onClick.Add(settings, [settings] { settings->SetActive(true); });
  Music(world);
  std::vector<engine::GameObject*> automatic;
  for (const StoryManager::Story& story : stories.stories) automatic.push_back(story.panel);
  automatic.insert(automatic.end(), {manager.rouletteMsgPanel, manager.customizeMsgPanel, preGame.panel,
                                     manager.livesPanel, quests.questPanel, &rating});
  BuildMapFlow(panels, std::move(automatic), scroll.dontOpenWithThisPanels,
               {preGame.panel, manager.livesPanel});
}

}  // namespace freekick
