#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>

namespace engine {

// The Bullet objects behind one physics world, set up for exactly one internal step per call and for
// repeatable results: no solver randomisation, no threads, no predictive contacts.
class BulletWorld {
 public:
  // Decides, every step, whether two objects whose bounds overlap are tested for contact at all.
  using PairPredicate = std::function<bool(const btCollisionObject&, const btCollisionObject&)>;

  explicit BulletWorld(PairPredicate allows);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  const btDiscreteDynamicsWorld& dynamics() const { return *dynamics_; }
  btDispatcher& dispatcher() { return *dispatcher_; }

  void Step(float dt);
  // Drops the cached contacts of every pair of `object`, so a changed filter takes effect at once.
  void ForgetContacts(btCollisionObject& object);

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
};

}  // namespace engine
