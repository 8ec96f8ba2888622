#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"
#include "SwipeFeed.h"
#include "engine/physics/Rigidbody.h"
#include "physics/GoalDetermine.h"
#include "physics/GoalKeeper.h"
#include "physics/Shoot.h"
#include "scenes/GamePlayScene.h"
#include "scenes/PracticeTurns.h"

namespace freekick::testing_support {

// The real play scene with its physics, stepped at the headless frame rate. Swipes are fed as a
// scenario feeds them: a press, one move per frame, a release.
class GamePlayFixture : public PhysicsFixture {
 protected:
  using Report = std::pair<bool, Area>;

  GamePlayFixture() {
    BuildGamePlayScene(world);
    Frames(2);
    turns = world.FindObjectOfType<PracticeTurns>();
    subscription_ = GoalDetermine::EventFinishShoot.Add([this](bool goal, Area area) {
      reports.push_back({goal, area});
    });
  }

  // Frames as the app runs them: the pointer's queued samples first, then the world.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  void Step() {
    engine::Input::BeginFrame();
    world.Step(kFrame);
  }

  Shoot& shoot() { return *Shoot::share; }
  engine::Rigidbody& ball() { return *Shoot::share->_ball; }
  engine::Vector3 ballPosition() { return Shoot::share->transform().position(); }

  // Places every following turn at (x, z) and lets the ball settle.
  void Place(float x, float z) {
    turns->spot = engine::Vector2{x, z};
    turns->TurnSetUp();
    Frames(20);
  }
  // The keeper leaves the scene's play, as on levels that hide him.
  void HideKeeper() { GoalKeeper::share->gameObject().SetActive(false); }

  // From and to in fractions of the screen, origin bottom left.
  void Swipe(engine::Vector2 from, engine::Vector2 to, int moves = 9) {
    const engine::Vector2 size{engine::Screen::width(), engine::Screen::height()};
    FeedSwipe(from * size, to * size, moves, [this] { Step(); });
  }

  // Steps until the next report arrives, for at most `seconds` of real time.
  std::optional<Report> AwaitReport(double seconds = 8.0) {
    const size_t before = reports.size();
    const double end = world.clock().realtime + seconds;
    while (reports.size() == before && world.clock().realtime < end) Step();
    if (reports.size() == before) return std::nullopt;
    return reports.back();
  }

  // Throws the ball from where it lies with `velocity`, as a launch would, without a swipe.
  void Launch(const engine::Vector3& velocity) {
    shoot()._isShoot = true;
    ball().SetVelocity(velocity);
    Shoot::EventShoot.Raise();
  }

  PracticeTurns* turns = nullptr;
  std::vector<Report> reports;

 private:
  engine::Connection subscription_;
};

}  // namespace freekick::testing_support
