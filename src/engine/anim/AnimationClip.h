#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class AnimatorParameters;
class Transform;

enum class AnimatedProperty { Position, Rotation, Scale };

// A key at a normalised time of the state (0 = start, 1 = end). Rotations are local Euler angles in
// degrees and are interpolated as angles, so a key pair 0 -> 360 turns the part once.
struct Keyframe {
  float time = 0;
  Vector3 value{0, 0, 0};
};

// One local property of a child transform named by its path below the animated object ("" is the
// object itself, "Hips/LegL" a grandchild). Keys are kept in time order.
struct KeyframeTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<Keyframe> keys;

  // Linear between the neighbouring keys; held flat before the first and after the last.
  Vector3 Sample(float normalizedTime) const;
};

// Moves the figure for a normalised time and the animator's current parameters; used for blended
// moves (a dive whose reach and height follow parameters) that fixed keys cannot express.
using PoseFunction =
    std::function<void(Transform& figure, float normalizedTime, const AnimatorParameters& parameters)>;

// What a state plays: keyframe tracks, a pose function, or both (tracks first).
struct AnimationClip {
  std::string name;
  std::vector<KeyframeTrack> tracks;
  PoseFunction pose;
  // The parts a pose function moves, so a cross-fade into this clip can blend them.
  std::vector<std::string> posedParts;

  static std::shared_ptr<AnimationClip> FromTracks(std::string name, std::vector<KeyframeTrack> tracks);
  static std::shared_ptr<AnimationClip> FromPose(std::string name, PoseFunction pose,
                                                 std::vector<std::string> posedParts = {});
};

}  // namespace engine
