#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/TestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFixture.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "rewards/MiniRoulette.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteSound.h"
#include "rewards/RouletterMarker.h"

namespace freekick {
namespace {

using testing_support::TestWorld;

// Fine frames, so the step lengths show within a millisecond.
constexpr double kFine = 1.0 / 1200.0;

class SpinStepsTest : public TestWorld {
 protected:
  void TearDown() override {
    Roulette::OnEndRoulette.Clear();
    MiniRoulette::OnEndRoulette.Clear();
  }
  double now() { return world.clock().time; }
  // Fine frames until `done` holds; the game time it took.
  template <class Done>
  double Until(Done done, double limit = 20) {
    const double start = now();
    while (!done() && now() - start < limit) Frames(1, kFine);
    EXPECT_TRUE(done()) << "not reached in " << limit << " s";
    return now() - start;
  }
};

// What one spinner is: where it stands along its axis, a step's length and its slowing steps' time.
struct SpinnerCase {
  const char* name;
  float step;
  double slowing;  // seconds of the five slowing steps with the defaults
  float rest;      // where eight steps from 0 end (the strip wraps at six)
};

class SpinnerTimingTest : public SpinStepsTest, public ::testing::WithParamInterface<SpinnerCase> {
 protected:
  StepSpinner& Make() {
    engine::GameObject& go = TestWorld::Make(GetParam().name);
    if (GetParam().step == 30) {
      wheel_ = &go.AddComponent<Roulette>();
      endConnection_ = Roulette::OnEndRoulette.Add([this] { ended_ = now(); });
      return *wheel_;
    }
    auto& strip = go.AddComponent<MiniRoulette>();
    endConnection_ = MiniRoulette::OnEndRoulette.Add([this] { ended_ = now(); });
    return strip;
  }
  float Position(const StepSpinner& s) const {
    return wheel_ ? s.transform().localEulerAngles().z : s.transform().localPosition().x;
  }
  Roulette* wheel_ = nullptr;
  std::optional<double> ended_;
  engine::Connection endConnection_;
};

// A stop in the middle of a free step lets that step finish; then exactly five slowing steps follow in
// the time their rates give, and the end comes a quarter second after the last one. Stops during the
// slowing and the settling change nothing.
TEST_P(SpinnerTimingTest, AStopFinishesTheStepThenSlowsFiveSteps) {
  const float step = GetParam().step;
  StepSpinner& spinner = Make();
  spinner.work = true;
  Frames(1, kFine);
  ASSERT_TRUE(spinner.spinning);
  // Into the third free step, a little past its middle.
  Until([&] { return Position(spinner) > 2.6f * step; });
  spinner.work = false;
  Until([&] { return Position(spinner) >= 3 * step - 1e-3f; });
  EXPECT_NEAR(Position(spinner), 3 * step, 1e-3f) << "the step under way ends on its boundary";
  spinner.work = false;  // a second stop, during the slowing
  const double slowing = Until([&] { return !spinner.spinning; });
  EXPECT_NEAR(slowing, GetParam().slowing, 0.01);
  EXPECT_NEAR(Position(spinner), GetParam().rest, 1e-2f);
  // Stops during the settling change nothing.
  spinner.work = false;
  const double settled = now();
  Until([&] { return ended_.has_value(); });
  EXPECT_NEAR(*ended_ - settled, 0.25, 0.002);
  EXPECT_NEAR(Position(spinner), GetParam().rest, 1e-2f);
  EXPECT_FALSE(spinner.spinning);
}

INSTANTIATE_TEST_SUITE_P(Spinners, SpinnerTimingTest,
                         ::testing::Values(SpinnerCase{"Wheel", 30, 15.0 / 18, 240},
                                           SpinnerCase{"Strip", 254, 2.5, -1016}),
                         [](const auto& info) { return std::string(info.param.name); });

// A strip standing at the wrap point jumps to the mirrored place (y and z reset) before its step.
TEST_F(SpinStepsTest, StripWrapsBeforeAStep) {
  auto& strip = Make("Strip").AddComponent<MiniRoulette>();
  strip.transform().SetLocalPosition({1524, 12, 3});
  strip.randomExtraMove = 1;
  strip.work = true;
  Frames(1, kFine);
  strip.work = false;
  EXPECT_LT(strip.transform().localPosition().x, -1270);
  EXPECT_EQ(strip.transform().localPosition().y, 0);
  EXPECT_EQ(strip.transform().localPosition().z, 0);
  Until([&] { return !strip.spinning; });
  EXPECT_NEAR(strip.transform().localPosition().x, -1016, 1e-2f) << "one free step and one slowing step";
}

// A spin cut off by hiding its object goes on to its end when the object is shown again.
TEST_F(SpinStepsTest, AHiddenSpinStillEnds) {
  engine::GameObject& panel = Make("Panel");
  auto& wheel = Make("Wheel", &panel).AddComponent<Roulette>();
  int ends = 0;
  const engine::Connection endsConnection = Roulette::OnEndRoulette.Add([&] { ++ends; });
  wheel.work = true;
  Frames(10, kFine);
  wheel.work = false;
  panel.SetActive(false);
  Frames(3000, kFine);
  EXPECT_EQ(ends, 0);
  panel.SetActive(true);
  Until([&] { return ends == 1; });
  EXPECT_NEAR(std::fmod(wheel.transform().localEulerAngles().z + 1e-3f, 30.0f), 0, 1e-2f);
}

// A wheel of twelve sectors as the panel builds it: each sector's trigger sits under an object named
// with its number, turned to its place; the pointer's trigger rides a kinematic body above the top.
class WheelTriggerTest : public engine::AudioAssets {
 protected:
  static constexpr float kRadius = 3;

  void SetUp() override {
    AudioAssets::SetUp();
    AddSound("roulette_tick", 0.01);
    wheel_ = &world.CreateGameObject("Wheel");
    for (int k = 0; k < 12; ++k) {
      engine::GameObject& sector = world.CreateGameObject(std::to_string(k), &wheel_->transform());
      sector.transform().SetLocalEulerAngles({0, 0, -30.0f * static_cast<float>(k)});
      engine::GameObject& trigger = world.CreateGameObject("Trigger", &sector.transform());
      trigger.transform().SetLocalPosition({0, kRadius, 0});
      auto& box = trigger.AddComponent<engine::BoxCollider>();
      box.SetSize({0.3f * kRadius, 0.2f * kRadius, 1});
      box.SetIsTrigger(true);
      auto& tick = trigger.AddComponent<engine::AudioSource>();
      tick.SetClip(engine::AudioClip::Load("Sound/roulette_tick"));
      tick.SetPlayOnAwake(false);
    }
    engine::GameObject& pointer = world.CreateGameObject("Pointer");
    pointer.transform().SetLocalPosition({0, kRadius, 0});
    auto& body = pointer.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& box = pointer.AddComponent<engine::BoxCollider>();
    box.SetSize({0.04f * kRadius, 0.1f * kRadius, 1});
    box.SetIsTrigger(true);
    marker_ = &pointer.AddComponent<RouletterMarker>();
    marker_->currentSector = -1;
    pointer.AddComponent<RouletteSound>();
  }
  void TearDown() override { Roulette::OnEndRoulette.Clear(); }

  engine::GameObject* wheel_ = nullptr;
  RouletterMarker* marker_ = nullptr;
};

// Turned a whole number of steps, the wheel shows the matching sector to the pointer (counting on as it
// turns counter-clockwise), and the sectors passed tick.
TEST_F(WheelTriggerTest, ThePointerReadsTheSectorItOverlaps) {
  Frames(2);
  EXPECT_EQ(marker_->currentSector, 0);
  for (int steps : {1, 5, 11, 14, -2}) {
    wheel_->transform().SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(steps)});
    Frames(2);
    EXPECT_EQ(marker_->currentSector, ((steps % 12) + 12) % 12) << steps << " steps";
  }
}

TEST_F(WheelTriggerTest, ASpinEndsOnTheSectorOfItsStepsAndTicksEachOnePassed) {
  auto& wheel = wheel_->AddComponent<Roulette>();
  bool ended = false;
  const engine::Connection endConnection = Roulette::OnEndRoulette.Add([&] { ended = true; });
  Frames(2);
  world.System<engine::AudioSystem>().ClearPlayLog();
  wheel.work = true;
  // Stopped during the fourth free step: four steps, then five slowing ones.
  while (wheel.transform().localEulerAngles().z < 100) Frames(1);
  wheel.work = false;
  while (!ended) Frames(1);
  EXPECT_NEAR(wheel.transform().localEulerAngles().z, 270, 1e-2f);
  EXPECT_EQ(marker_->currentSector, 9);
  EXPECT_EQ(world.System<engine::AudioSystem>().PlayCount("roulette_tick"), 9u);
}

}  // namespace
}  // namespace freekick
