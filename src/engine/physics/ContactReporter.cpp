/*
 * Turns Bullet's contact manifolds into enter, stay and exit calls on components. Collect runs
 * after a step: Gather groups the touching points by collider pair, and a merge with the previous
 * step's pairs produces the events. Deliver then makes the calls, reading samples_ through index
 * ranges, so it must run before the next Collect overwrites them. Forget has to be called before a
 * record dies, because pairs and events hold raw pointers to records.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Points closer than this count as touching; Bullet keeps points a little apart in its manifolds.
constexpr float kContactOffset = 0.01f;

// A collider without a body counts as standing still.
Vector3 VelocityOf(const ColliderRecord& c) {
  return c.body ? c.body->velocityBeforeStep : Vector3(0, 0, 0);
}
}  // namespace

void ContactReporter::Collect(PhysicsScene& scene) {
  Gather(scene);
  events_.clear();
  // Walk the old and the new touching pairs together; both are sorted by key.
  size_t i = 0, j = 0;
  while (i < touching_.size() || j < current_.size()) {
    // The end-of-list tests come first so neither index is read out of range. Old keys {1, 2}
    // against new keys {2, 3} give exit for 1, stay for 2 and enter for 3.
    const bool oldOnly = j == current_.size() || (i < touching_.size() && touching_[i].key < current_[j].key);
    const bool newOnly = i == touching_.size() || (j < current_.size() && current_[j].key < touching_[i].key);
    if (oldOnly) {
      // An ended pair has no samples, so its range is empty.
      AddEvent(Phase::Exit, touching_[i++], 0, 0);
    } else if (newOnly) {
      AddEvent(Phase::Enter, current_[j], ranges_[j].first, ranges_[j].second);
      ++j;
    } else {
      // A collider that switched between trigger and solid starts a new kind of pair.
      const Phase phase = touching_[i].trigger == current_[j].trigger ? Phase::Stay : Phase::Enter;
      AddEvent(phase, current_[j], ranges_[j].first, ranges_[j].second);
      ++i;
      ++j;
    }
  }
  // The current pairs become the baseline for the next step, and the old buffer is reused by
  // Gather.
  touching_.swap(current_);
}

void ContactReporter::Gather(PhysicsScene& scene) {
  samples_.clear();
  btDispatcher& dispatcher = scene.bullet().dispatcher();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() > kContactOffset) continue;
      // The lookup is made per point, not per manifold: a body's solid colliders share one Bullet
      // object, so one manifold can hold points of several collider pairs.
      ColliderRecord* first = ColliderOf(manifold->getBody0(), pt.m_index0);
      ColliderRecord* second = ColliderOf(manifold->getBody1(), pt.m_index1);
      if (!first || !second || first == second) continue;
      // Bullet's normal points from its second body toward its first.
      const bool flip = first->id > second->id;
      // The normal must run from b to a. With first id 9 and second id 4, a is 4 and b is 9, so
      // the normal is negated.
      const Vector3 normal = ToVec(pt.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
      ColliderRecord* a = flip ? second : first;
      ColliderRecord* b = flip ? first : second;
      // The higher id fills the upper half of the key, so both orders of a pair give the same key.
      // PairFilter::Key packs ids the same way.
      samples_.push_back({(std::uint64_t{b->id} << 32) | a->id, a, b,
                          ToVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), normal,
                          pt.getDistance(), pt.getAppliedImpulse()});
    }
  }
  // The merge in Collect needs ascending keys. The stable sort also keeps a pair's points in
  // manifold order, so reports repeat.
  std::stable_sort(samples_.begin(), samples_.end(),
                   [](const Sample& x, const Sample& y) { return x.key < y.key; });
  current_.clear();
  ranges_.clear();
  for (size_t s = 0; s < samples_.size();) {
    size_t end = s;
    while (end < samples_.size() && samples_[end].key == samples_[s].key) ++end;
    // ranges_ runs parallel to current_, as start and count. Sample keys 5, 5, 8 give (0, 2) and
    // (2, 1).
    ranges_.emplace_back(s, end - s);
    const Sample& head = samples_[s];
    current_.push_back({head.key, head.a, head.b, head.a->trigger || head.b->trigger});
    s = end;
  }
}

// Velocities are copied now, so callbacks that run earlier in Deliver cannot alter what later ones
// see.
void ContactReporter::AddEvent(Phase phase, const Pair& pair, size_t first, size_t count) {
  events_.push_back({phase, pair, first, count, VelocityOf(*pair.a), VelocityOf(*pair.b), false});
}

void ContactReporter::Forget(const ColliderRecord& record) {
  auto involves = [&](const Pair& p) { return p.a == &record || p.b == &record; };
  // Without the pair in touching_, the next Collect finds nothing to end, and a collider that
  // comes back starts with a new enter.
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(), involves), touching_.end());
  // Events are flagged rather than erased because this may run from a callback while Deliver is
  // indexing the list.
  for (Event& e : events_) e.cancelled = e.cancelled || involves(e.pair);
}

void ContactReporter::Deliver() {
  for (const bool triggers : {false, true}) {
    // Indexed: callbacks only flag events, they never add or remove them.
    for (size_t i = 0; i < events_.size(); ++i) {
      if (events_[i].pair.trigger != triggers) continue;
      DeliverSide(events_[i], true);
      DeliverSide(events_[i], false);
    }
  }
  events_.clear();
}

void ContactReporter::DeliverSide(const Event& e, bool sideA) {
  // Tested before the records are dereferenced, and again for the second side, since the first
  // side's callbacks may have removed a collider.
  if (e.cancelled) return;
  ColliderRecord& self = sideA ? *e.pair.a : *e.pair.b;
  ColliderRecord& other = sideA ? *e.pair.b : *e.pair.a;
  if (e.pair.trigger) {
    Notify(e, self, other, nullptr);
    return;
  }
  // The one collision_ object is refilled for each side, so a receiver that wants to keep the data
  // must copy it.
  FillCollision(e, sideA, collision_);
  Notify(e, self, other, &collision_);
}

void ContactReporter::FillCollision(const Event& e, bool sideA, Collision& out) const {
  Collider& self = sideA ? *e.pair.a->collider : *e.pair.b->collider;
  Collider& other = sideA ? *e.pair.b->collider : *e.pair.a->collider;
  // Samples are stored from a's point of view; side B sees normals and impulses reversed.
  const float toSelf = sideA ? 1.0f : -1.0f;
  out.gameObject = &other.gameObject();
  out.collider = &other;
  out.rigidbody = other.attachedRigidbody();
  out.transform = out.rigidbody ? &out.rigidbody->transform() : &other.transform();
  // If A rests and B moves at (-5, 0, 0), A is told (-5, 0, 0) and B (5, 0, 0).
  out.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  out.impulse = Vector3(0, 0, 0);
  out.contacts.clear();
  for (size_t s = e.first; s < e.first + e.count; ++s) {
    const Sample& sample = samples_[s];
    const Vector3 normal = sample.normal * toSelf;
    out.contacts.push_back({sample.point, normal, &self, &other, sample.separation});
    // Sums the impulses along the normals: two points with impulses 2 and 3 and an upward normal
    // give (0, 5, 0).
    out.impulse += normal * sample.impulse;
  }
}

void ContactReporter::Notify(const Event& e, ColliderRecord& self, ColliderRecord& other,
                             const Collision* collision) {
  Collider& me = *self.collider;
  Collider& them = *other.collider;
  // The collider's own object hears it, and so does its rigidbody's object when that is another one.
  receivers_.clear();
  // The pointers are copied first because a callback may change the component list being walked.
  for (const auto& c : me.gameObject().components()) receivers_.push_back(c.get());
  if (const Rigidbody* rb = me.attachedRigidbody(); rb && &rb->gameObject() != &me.gameObject()) {
    for (const auto& c : rb->gameObject().components()) receivers_.push_back(c.get());
  }
  for (Component* c : receivers_) {
    // Checked before every call, as the previous receiver may have destroyed this one or cancelled
    // the event.
    if (e.cancelled || !c->alive() || c->isDestroyed()) continue;
    // A null collision marks a trigger pair, whose receivers get just the other collider.
    if (collision) {
      switch (e.phase) {
        case Phase::Enter:
          c->OnCollisionEnter(*collision);
          break;
        case Phase::Stay:
          c->OnCollisionStay(*collision);
          break;
        case Phase::Exit:
          c->OnCollisionExit(*collision);
          break;
      }
    } else {
      switch (e.phase) {
        case Phase::Enter:
          c->OnTriggerEnter(them);
          break;
        case Phase::Stay:
          c->OnTriggerStay(them);
          break;
        case Phase::Exit:
          c->OnTriggerExit(them);
          break;
      }
    }
  }
}

}  // namespace engine
