#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/PlayInputs.h"

namespace freekick::testing_support {

// A world stepped at the headless frame rate, with the shared input, screen and outside inputs
// put back to a known state around every test.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  PhysicsFixture() {
    engine::Random::InitState(1);
    engine::Input::Reset();
    engine::Screen::SetSize(540, 960);
    PlayInputs::Restore();
  }
  ~PhysicsFixture() override {
    engine::Input::Reset();
    PlayInputs::Restore();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // Steps frames until `seconds` of real time have passed.
  void RealSeconds(double seconds) {
    const double end = world.clock().realtime + seconds - 1e-9;
    while (world.clock().realtime < end) world.Step(kFrame);
  }
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }

  engine::World world;
};

}  // namespace freekick::testing_support
