#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

namespace engine {

class Component;
class PhysicsScene;
struct ColliderRecord;

// Works out, after each step, which collider pairs began, kept or stopped touching, and calls both
// sides. Pairs are ordered by their colliders' creation ids, so the calls come in the same order on
// every run. A collider that leaves the physics world (disabled, deactivated, destroyed, or switched
// between solid and trigger) simply drops its pairs: no exit call follows, for either side.
class ContactReporter {
 public:
  void Collect(PhysicsScene& scene);
  // Collision calls first, then trigger calls. Callbacks may destroy or deactivate anything; calls to
  // what is gone, or to colliders that left the physics world meanwhile, are skipped.
  void Deliver();
  void Forget(const ColliderRecord& record);

  // Touching pairs after the last step (for tests and diagnostics).
  size_t touchingCount() const { return touching_.size(); }

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Sample {
    std::uint64_t key;
    ColliderRecord* a;  // the lower id
    ColliderRecord* b;
    Vector3 point;
    Vector3 normal;  // from b toward a
    float separation;
    float impulse;  // along `normal`, applied to a
  };
  struct Pair {
    std::uint64_t key;
    ColliderRecord* a;  // the lower id
    ColliderRecord* b;
    bool trigger;
  };
  struct Event {
    Phase phase;
    Pair pair;
    size_t first, count;
    Vector3 velocityA, velocityB;
    bool cancelled;
  };

  void Gather(PhysicsScene& scene);
  void AddEvent(Phase phase, const Pair& pair, size_t first, size_t count);
  void DeliverSide(const Event& e, bool sideA);
  void Notify(const Event& e, ColliderRecord& self, ColliderRecord& other, const Collision* collision);
  void FillCollision(const Event& e, bool sideA, Collision& out) const;

  std::vector<Sample> samples_;
  std::vector<Pair> touching_;
  std::vector<Pair> current_;
  std::vector<Event> events_;
  std::vector<std::pair<size_t, size_t>> ranges_;
  std::vector<Component*> receivers_;
  Collision collision_;
};

}  // namespace engine
