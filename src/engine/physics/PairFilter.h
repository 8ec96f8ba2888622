#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <set>

namespace engine {

// Which Bullet objects may touch: never two objects of one rigidbody (its shape and the triggers it
// carries), never a pair of colliders that game code told to ignore each other.
class PairFilter {
 public:
  bool Allows(const btCollisionObject& a, const btCollisionObject& b) const;
  void SetIgnored(std::uint32_t colliderA, std::uint32_t colliderB, bool ignore);
  bool IsIgnored(std::uint32_t colliderA, std::uint32_t colliderB) const;
  // A collider left the physics world; what it ignored is forgotten.
  void Forget(std::uint32_t collider);

 private:
  static std::uint64_t Key(std::uint32_t a, std::uint32_t b);
  bool IgnoredObjects(const btCollisionObject& a, const btCollisionObject& b) const;

  std::set<std::uint64_t> ignored_;
};

}  // namespace engine
