/*
 * Decides whether two Bullet objects may touch, from their owning rigidbody and a set of ignored
 * collider id pairs. Allows works on whole objects, while SetIgnored, IsIgnored and Forget work on
 * collider ids. All pair lookups go through Key, so the order of the two ids doesn't matter.
 */
#include "engine/physics/PairFilter.h"

#include <utility>

#include "engine/physics/BodyRecord.h"

namespace engine {

// The smaller id goes into the low half: (7, 3) and (3, 7) both become 7 << 32 | 3.
std::uint64_t PairFilter::Key(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (std::uint64_t{b} << 32) | a;
}

bool PairFilter::Allows(const btCollisionObject& a, const btCollisionObject& b) const {
  const BodyRecord* owner = OwnerOf(&a);
  // The null test matters: two objects without an owner would otherwise compare equal and never
  // touch.
  if (owner && owner == OwnerOf(&b)) return false;
  // Skips the walk over colliders when nothing is ignored.
  return ignored_.empty() || !IgnoredObjects(a, b);
}

bool PairFilter::IgnoredObjects(const btCollisionObject& a, const btCollisionObject& b) const {
  // A rigidbody's solid colliders share one Bullet object, so ignoring one of them ignores the body.
  auto forEachCollider = [](const btCollisionObject& o, auto&& f) {
    if (o.getUserIndex() == BodyRecord::kTag) {
      for (const ColliderRecord* c : static_cast<const BodyRecord*>(o.getUserPointer())->parts) f(c->id);
    } else if (o.getUserIndex() == ColliderRecord::kTag) {
      f(static_cast<const ColliderRecord*>(o.getUserPointer())->id);
    }
  };
  bool ignored = false;
  forEachCollider(a, [&](std::uint32_t ia) {
    // One ignored pair is enough. If a body has parts 4 and 5 and 5 ignores collider 9, part 4
    // passes through 9 as well.
    forEachCollider(b, [&](std::uint32_t ib) { ignored = ignored || IsIgnored(ia, ib); });
  });
  return ignored;
}

void PairFilter::SetIgnored(std::uint32_t colliderA, std::uint32_t colliderB, bool ignore) {
  if (ignore) {
    ignored_.insert(Key(colliderA, colliderB));
  } else {
    ignored_.erase(Key(colliderA, colliderB));
  }
}

bool PairFilter::IsIgnored(std::uint32_t colliderA, std::uint32_t colliderB) const {
  return ignored_.count(Key(colliderA, colliderB)) > 0;
}

void PairFilter::Forget(std::uint32_t collider) {
  for (auto it = ignored_.begin(); it != ignored_.end();) {
    // Undoes Key's packing; the collider may be in either half, so the whole set is scanned. erase
    // returns the next element, which keeps the loop valid.
    const auto low = static_cast<std::uint32_t>(*it), high = static_cast<std::uint32_t>(*it >> 32);
    it = (low == collider || high == collider) ? ignored_.erase(it) : std::next(it);
  }
}

}  // namespace engine
