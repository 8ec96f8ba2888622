/*
 * Builds clips from keyframe tracks or a pose function, and samples a track at a given time.
 * Sample needs keys in time order; FromTracks sorts them, but a track filled in by hand must
 * arrive sorted.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

Vector3 KeyframeTrack::Sample(float t) const {
  if (keys.empty()) return Vec3::zero;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. The tests above leave t between the end keys, so next has a
  // key before it.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
  const float f = span > 0 ? (t - prev->time) / span : 1.0f;
  return prev->value + (next->value - prev->value) * f;
}

std::shared_ptr<AnimationClip> AnimationClip::FromTracks(std::string name,
                                                         std::vector<KeyframeTrack> tracks) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  for (KeyframeTrack& track : tracks) {
    // Stable, so two keys at one time keep their given order and can express a jump.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  }
  clip->tracks = std::move(tracks);
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromPose(std::string name, PoseFunction pose,
                                                       std::vector<std::string> posedParts) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->pose = std::move(pose);
  clip->posedParts = std::move(posedParts);
  return clip;
}

}  // namespace engine
