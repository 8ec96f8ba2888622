#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/SerializationManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/GoalDetermine.h"
#include "physics/PlayInputs.h"
#include "physics/Shoot.h"
#include "physics/SwipeFeed.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"
#include "play/PlayFixture.h"
#include "scenes/GamePlayScene.h"

namespace freekick {

// The real play scene of a level from assets/Levels, stepped at the headless frame rate, with swipes
// fed as a finger gives them. Progress goes to a fresh data folder.
class PlaySceneFixture : public TempDataFolder {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    TempDataFolder::SetUp();
    testing_support::ResetPlayState(1);
    ServiceSeams::Reset();
    LevelManager::Unload();
    GuiManager::UnloadLists();
    reportsSubscription_ = GoalDetermine::EventFinishShoot.Add([this](bool goal, Area area) {
      reports.push_back({goal, area});
    });
    resultSubscription_ = HudSetter::OnShowResult.Add([this](bool won, int stars) {
      results.push_back({won, stars});
    });
  }
  void TearDown() override {
    GoalDetermine::EventFinishShoot.Remove(reportsSubscription_);
    HudSetter::OnShowResult.Remove(resultSubscription_);
    world.reset();
    engine::Input::Reset();
    PlayInputs::Restore();
    ServiceSeams::Reset();
    LevelManager::Unload();
    GuiManager::UnloadLists();
    GameManager::extra = false;
    engine::Time::SetTimeScale(1);
    TempDataFolder::TearDown();
  }

  // Loads the play scene of the level as the map does.
  void Play(const std::string& levelId) {
    LevelManager::currentLevel = LevelManager::Find(levelId);
    ASSERT_NE(LevelManager::currentLevel, nullptr) << levelId;
    world.reset();
    world = std::make_unique<engine::World>();
    BuildGamePlayScene(*world);
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) testing_support::HeadlessFrame(*world);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // From and to in fractions of the screen, origin bottom left.
  void Swipe(engine::Vector2 from, engine::Vector2 to, int moves = 9) {
    const engine::Vector2 size{engine::Screen::width(), engine::Screen::height()};
    testing_support::FeedSwipe(from * size, to * size, moves, [this] { Frames(1); });
  }
  // Steps until the next report of the goal detector, for at most `seconds`.
  bool AwaitReport(double seconds = 8.0) {
    const size_t before = reports.size();
    for (int i = 0; i < static_cast<int>(seconds * 60) && reports.size() == before; ++i) Frames(1);
    return reports.size() > before;
  }

  std::unique_ptr<engine::World> world;
  std::vector<std::pair<bool, Area>> reports;
  std::vector<std::pair<bool, int>> results;

 private:
  engine::Connection reportsSubscription_;
  engine::Connection resultSubscription_;
};

}  // namespace freekick
