/*
 * Builds the kicker's two clips and the controller that moves between them. Key times run from 0
 * to 1, and each state gives its clip's length in seconds. The trigger leads from the looping idle
 * into the kick, whose event falls on the key where the right leg is furthest back. Both clips key
 * the same six parts, so a blend has a value on either side for each part.
 */
#include "scenes/KickerAnimations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace freekick {
namespace {

using engine::AnimatedProperty;
using engine::KeyframeTrack;

// Where the figure's root stands, in the anchor's frame (the ball at the origin, the goal along +z):
// the run-up starts behind and to the left, so the right foot strikes.
constexpr engine::Vector3 kStart{-1.4f, 0, -2.1f};
// The root stops 0.5 short of the ball and 0.32 to its side, then ends 0.15 past it.
constexpr engine::Vector3 kPlant{-0.32f, 0, -0.5f};
constexpr engine::Vector3 kThrough{-0.2f, 0, 0.15f};

KeyframeTrack Rotation(const char* path, std::vector<engine::Keyframe> keys) {
  return {path, AnimatedProperty::Rotation, std::move(keys)};
}

// A leg swing about x: positive swings the foot forward (toward -z of the figure).
engine::Vector3 Swing(float degrees) {
  return {degrees, 0, 0};
}

// Each track's last key repeats its first, so the loop has no jump.
std::shared_ptr<engine::AnimationClip> Idle() {
  return engine::AnimationClip::FromTracks(
      "kicker idle", {{"", AnimatedProperty::Position, {{0, kStart}, {1, kStart}}},
                      Rotation("Hips/Torso", {{0, Swing(4)}, {0.5f, Swing(8)}, {1, Swing(4)}}),
                      Rotation("Hips/Torso/ArmL", {{0, {0, 0, -8}}, {0.5f, {0, 0, -11}}, {1, {0, 0, -8}}}),
                      Rotation("Hips/Torso/ArmR", {{0, {0, 0, 8}}, {0.5f, {0, 0, 11}}, {1, {0, 0, 8}}}),
                      Rotation("Hips/LegL", {{0, Swing(0)}, {1, Swing(0)}}),
                      Rotation("Hips/LegR", {{0, Swing(0)}, {1, Swing(0)}})});
}

std::shared_ptr<engine::AnimationClip> Kick() {
  // The strike's keys hang on this moment: with 0.7, the root stands still from 0.65 to 0.7 and
  // the right leg swings from -65 to 85 degrees by 0.75. For the key times to keep rising, kClimax
  // has to stay above 0.48 and below 0.88, where c + 0.12 would reach the last key.
  const float c = KickerAnimations::kClimax;
  return engine::AnimationClip::FromTracks(
      "kicker kick",
      {{"", AnimatedProperty::Position, {{0, kStart}, {c - 0.05f, kPlant}, {c, kPlant}, {1, kThrough}}},
       Rotation(
           "Hips/Torso",
           {{0, Swing(10)}, {c - 0.1f, Swing(14)}, {c, Swing(-6)}, {c + 0.12f, Swing(18)}, {1, Swing(5)}}),
       // Three strides of the run-up, the right leg drawn back, the strike, the follow-through.
       Rotation("Hips/LegR", {{0, Swing(0)},
                              {0.12f, Swing(30)},
                              {0.24f, Swing(-30)},
                              {0.36f, Swing(30)},
                              {0.48f, Swing(-20)},
                              {c, Swing(-65)},
                              {c + 0.05f, Swing(85)},
                              {1, Swing(10)}}),
       Rotation("Hips/LegL", {{0, Swing(0)},
                              {0.12f, Swing(-30)},
                              {0.24f, Swing(30)},
                              {0.36f, Swing(-30)},
                              {0.48f, Swing(15)},
                              {c, Swing(5)},
                              {c + 0.05f, Swing(-10)},
                              {1, Swing(0)}}),
       Rotation(
           "Hips/Torso/ArmL",
           {{0, {0, 0, -10}}, {0.24f, Swing(-35)}, {0.48f, Swing(35)}, {c, {20, 0, -55}}, {1, {0, 0, -15}}}),
       Rotation(
           "Hips/Torso/ArmR",
           {{0, {0, 0, 10}}, {0.24f, Swing(35)}, {0.48f, Swing(-35)}, {c, {-20, 0, 40}}, {1, {0, 0, 15}}})});
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> KickerAnimations::Kicker() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Kick", engine::AnimatorParameterType::Trigger}};
  // The event comes 0.7 * 1.3 = 0.91 seconds into the kick.
  controller->states = {
      {"idle", Idle(), 2.0f, true, 1.0f, {}},
      {"Kick", Kick(), kKickSeconds, false, 1.0f, {{kClimax, "OnClimax"}}},
  };
  controller->defaultState = "idle";
  // Entering the kick needs the trigger but no exit time; leaving it has no condition and waits
  // for the clip's end.
  controller->transitions = {
      {"idle", "Kick", {{"Kick", engine::AnimatorCondition::If, 0}}, false, 1, 0.15f},
      {"Kick", "idle", {}, true, 1, 0.3f},
  };
  return controller;
}

}  // namespace freekick
