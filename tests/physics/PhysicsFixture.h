#pragma once

#include "engine/TempDir.h"
#include "engine/TestWorld.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/PlayInputs.h"
#include "physics/SwipeFeed.h"

namespace freekick::testing_support {

// A test world with the shared input, screen, randomness and outside inputs put back to a known
// state around every test, and a data folder of its own (the settings are read from it).
class PhysicsFixture : public ::testing_support::TestWorld {
 protected:
  PhysicsFixture() {
    engine::Files::SetDataDir(data_.path());
    ResetPlayState(1);
  }
  ~PhysicsFixture() override {
    engine::Input::Reset();
    PlayInputs::Restore();
  }

 private:
  ::testing_support::TempDir data_;
};

}  // namespace freekick::testing_support
