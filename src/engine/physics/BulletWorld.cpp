#include "engine/physics/BulletWorld.h"

#include "engine/physics/BodyRecord.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

class FilteringDispatcher : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* configuration, BulletWorld::PairPredicate allows)
      : btCollisionDispatcher(configuration), allows_(std::move(allows)) {}

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && allows_(*a, *b);
  }
  // Also asked by the continuous sweep, which must not stop at an ignored collider.
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsResponse(a, b) && allows_(*a, *b);
  }

 private:
  BulletWorld::PairPredicate allows_;
};

// Bullet's predictive contacts stop a fast body at the surface with no bounce. Without them the motion
// clamp of continuous detection still holds fast bodies at the time of impact, and the next step's
// contact resolves the hit with the body's full speed and the materials' bounciness.
class ClampingDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// Each touching point takes its friction and bounciness from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int, int indexA,
                      const btCollisionObjectWrapper* wrapB, int, int indexB) {
  const ColliderRecord* a = ColliderOf(wrapA->getCollisionObject(), indexA);
  const ColliderRecord* b = ColliderOf(wrapB->getCollisionObject(), indexB);
  if (!a || !b) return false;
  const PhysicMaterial& ma = a->collider->material();
  const PhysicMaterial& mb = b->collider->material();
  point.m_combinedFriction =
      CombineMaterialValues(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine);
  point.m_combinedRestitution =
      CombineMaterialValues(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
  return true;
}

constexpr int kPooledManifolds = 256;

}  // namespace

BulletWorld::BulletWorld(PairPredicate allows) {
  // Bullet's pools hold 4096 contact manifolds and pair algorithms by default, written through as
  // they are made (4 MiB, 1.5-2 ms of page faults in the frame that first needs physics). A free
  // kick's few bodies use a few dozen; past the pool Bullet allocates one by one, with the same results.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledManifolds;
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher_ = std::make_unique<FilteringDispatcher>(configuration_.get(), std::move(allows));
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<ClampingDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                      configuration_.get());
  // Static colliders sleep; the few that game code moves are woken and refreshed one by one.
  dynamics_->setForceUpdateAllAabbs(false);
  gContactAddedCallback = &CombineMaterials;
}

BulletWorld::~BulletWorld() {
  // Whatever is still registered belongs to the records; take it out before the world goes.
  for (int i = dynamics_->getNumCollisionObjects() - 1; i >= 0; --i) {
    dynamics_->removeCollisionObject(dynamics_->getCollisionObjectArray()[i]);
  }
}

void BulletWorld::Step(float dt) {
  // maxSubSteps 0: one internal step of exactly dt, no interpolation.
  dynamics_->stepSimulation(dt, 0);
}

void BulletWorld::ForgetContacts(btCollisionObject& object) {
  if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
  }
}

}  // namespace engine
