#include "scenes/GamePlayScene.h"

#include "core/SettingsManager.h"
#include "engine/core/Engine.h"
#include "physics/PlayInputs.h"
#include "physics/ShotSounds.h"
#include "physics/SoundManager.h"
#include "play/LevelManager.h"
#include "scenes/DemoShooter.h"
#include "scenes/GamePlayLayout.h"
#include "scenes/GamePlayParts.h"
#include "scenes/PlayLayer.h"
#include "scenes/PracticeTurns.h"
#include "scenes/StadiumLook.h"
#include "scenes/WarmUp.h"

namespace freekick {
namespace {

// The sound-effects and control-mode settings the physics reads live in the save store.
void ConnectSettings() {
  PlayInputs::fx = [] { return SettingsManager::fx(); };
  PlayInputs::precisionMode = [] { return SettingsManager::precisionMode(); };
  static engine::Connection forwarding;
  if (forwarding.connected()) return;
  forwarding = SettingsManager::OnChangeFx.Add([] { PlayInputs::OnChangeFx.Raise(); });
}

}  // namespace

void BuildGamePlayScene(engine::World& world) {
  // Everything is wired before anything wakes.
  engine::World::BuildScope scope(world);
  WarmUpLoads(world);
  world.ApplyWhenShown(ConnectSettings);
  const Stadiums stadiums = gameplay::BuildPitch(world);
  const gameplay::GoalParts goal = gameplay::BuildGoal(world);
  const gameplay::BallParts ball = gameplay::BuildBall(world);
  gameplay::BuildKeeper(world, goal, ball);
  gameplay::BuildWall(world, goal);
  engine::Camera& camera = gameplay::BuildCameraRig(world);
  for (StadiumLook* look : stadiums.looks) look->cameras = {&camera};
  // The boot scene's sound manager lives across scenes; a play scene loaded on its own makes one.
  if (!SoundManager::share) world.CreateGameObject("SoundManager").AddComponent<SoundManager>();
  world.CreateGameObject("ShotSounds").AddComponent<ShotSounds>();
  // A level chosen on the map is played by its rules; a scene opened without one (the physics' own
  // tests and scenarios, the free-kick demo) keeps taking practice turns.
  if (LevelManager::currentLevel) {
    BuildPlayLayer(world);
    return;
  }
  auto& turns = world.CreateGameObject("PracticeTurns").AddComponent<PracticeTurns>();
  turns.keeperLevel = gameplay::kPracticeKeeperLevel;
  turns.nextTurnAfter = gameplay::kNextTurnAfter;
}

void BuildDemoFreeKickScene(engine::World& world) {
  engine::World::BuildScope scope(world);
  BuildGamePlayScene(world);
  world.FindObjectOfType<PracticeTurns>(true)->spot = engine::Vector2{-3.0f, -17.0f};
  auto& shooter = world.CreateGameObject("DemoShooter").AddComponent<DemoShooter>();
  shooter.swipes = {{{0.5f, 0.1f}, {0.61f, 0.52f}},
                    {{0.5f, 0.1f}, {0.39f, 0.52f}},
                    {{0.5f, 0.1f}, {0.5f, 0.52f}},
                    {{0.5f, 0.15f}, {0.5f, 0.45f}}};
}

}  // namespace freekick
