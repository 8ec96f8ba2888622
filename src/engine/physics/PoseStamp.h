#pragma once

#include <cstdint>

namespace engine {

class Transform;

// A cheap fingerprint of a transform chain: the sum of the pose versions from a transform up to (not
// including) `stop`, and the identity of the chain. Any move, rotation, scale or re-parenting along
// the chain changes it, so the physics world pushes only what game code actually moved.
struct PoseStamp {
  std::uint64_t versions = ~std::uint64_t{0};
  std::uintptr_t chain = 0;
  bool reachedStop = false;

  bool operator==(const PoseStamp&) const = default;

  static PoseStamp Of(const Transform& transform, const Transform* stop = nullptr);
};

}  // namespace engine
