#pragma once

#include <cstdint>

namespace engine {

// The world's clock. Game time advances by the frame's real delta, capped at maximumDeltaTime, times
// the time scale; fixed steps are fixedDeltaTime of game time each. Times are kept in double so a
// time scale near zero (frozen screens use 0.00001) still moves the clock.
class Clock {
 public:
  static constexpr double kFixedDeltaTime = 0.008;
  static constexpr double kMaximumDeltaTime = 0.2;

  void BeginFrame(double realDelta);
  // True while another fixed step is due this frame; advances fixedTime.
  bool NextFixedStep();

  double time = 0;            // game time at the start of this frame's update
  double deltaTime = 0;       // game delta of this frame
  double fixedTime = 0;       // game time of the last fixed step
  double realtime = 0;        // real seconds since start
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static access to the current world's clock, as the game code reads it.
class Time {
 public:
  static float time();
  static double timeAsDouble();
  // Inside FixedUpdate this is the fixed step, as the game code expects.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
  static float fixedTime();
  // Screens that stop play set this scale, never 0, so that timed waits still complete.
  static constexpr float kFrozenTimeScale = 0.00001f;

  static float timeScale();
  static void SetTimeScale(float scale);
  // Play is stopped by a screen (or a pause) that will lift the freeze itself.
  static bool frozen() { return timeScale() <= kFrozenTimeScale; }
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static std::int64_t frameCount();
  static float maximumDeltaTime() { return static_cast<float>(Clock::kMaximumDeltaTime); }
};

}  // namespace engine
