// Our physics step against Bullet alone on the bodies of the real play scene: Level014 (keeper 4, a
// wall, the goal, the net, the boards and the ball) built headless, a shot swiped, and then one second
// of flight (125 fixed steps) from the moment the ball leaves the foot. The Bullet reference is a
// world of its own holding copies of every collision object and body of the scene at that moment (the
// same shapes, poses, masses, velocities, materials, filters and sleeping state), stepped by hand.
// Building the scene and the copy is not timed. This file includes Bullet only for the reference.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "core/GuiManager.h"
#include "engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Files.h"
#include "physics/SwipeFeed.h"
#include "play/LevelManager.h"
#include "scenes/GamePlayScene.h"

namespace {

using engine::Vector2;

constexpr int kSteps = 125;
constexpr float kDt = 0.008f;

// The play scene with a shot just kicked.
struct KickedScene {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();

  KickedScene() {
    freekick::testing_support::ResetPlayState(5);
    freekick::GuiManager::SetLives(freekick::GuiManager::maxLives);
    freekick::LevelManager::currentLevel = freekick::LevelManager::Find("Level014");
    freekick::BuildGamePlayScene(*world);
    auto step = [this] { freekick::testing_support::HeadlessFrame(*world); };
    for (int i = 0; i < 150; ++i) step();  // the run-up and the hold
    const Vector2 size{540, 960};
    freekick::testing_support::FeedSwipe(Vector2{0.5f, 0.1f} * size, Vector2{0.61f, 0.52f} * size, 9, step);
    for (int i = 0; i < 20; ++i) step();  // the kick's climax: the ball is on its way
  }
  engine::PhysicsWorld& physics() { return world->System<engine::PhysicsWorld>(); }
};

// No predictive contacts, as the module's world (see src/engine/physics/BulletWorld.cpp).
class ReferenceWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// A plain Bullet world with copies of the objects of `source`; the shapes are shared, not copied.
struct BulletCopy {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<ReferenceWorld> world;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  explicit BulletCopy(btDiscreteDynamicsWorld& source) {
    world = std::make_unique<ReferenceWorld>(&dispatcher, &broadphase, &solver, &configuration);
    world->setGravity(source.getGravity());
    world->setForceUpdateAllAabbs(false);
    const btCollisionObjectArray& all = source.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i) Copy(*all[i]);
  }
  ~BulletCopy() {
    for (auto& o : objects) world->removeCollisionObject(o.get());
  }

  void Copy(const btCollisionObject& from) {
    const btBroadphaseProxy* proxy = from.getBroadphaseHandle();
    const int group = proxy ? proxy->m_collisionFilterGroup : 1;
    const int mask = proxy ? proxy->m_collisionFilterMask : -1;
    std::unique_ptr<btCollisionObject> to;
    if (const btRigidBody* body = btRigidBody::upcast(&from)) {
      const btScalar mass = body->getInvMass() > 0 ? 1 / body->getInvMass() : 0;
      const btVector3 inv = body->getInvInertiaDiagLocal();
      const btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                              inv.z() > 0 ? 1 / inv.z() : 0);
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, const_cast<btCollisionShape*>(body->getCollisionShape()),
                                                    inertia);
      info.m_startWorldTransform = body->getWorldTransform();
      auto copy = std::make_unique<btRigidBody>(info);
      copy->setLinearVelocity(body->getLinearVelocity());
      copy->setAngularVelocity(body->getAngularVelocity());
      copy->setDamping(body->getLinearDamping(), body->getAngularDamping());
      copy->setSleepingThresholds(body->getLinearSleepingThreshold(), body->getAngularSleepingThreshold());
      copy->setLinearFactor(body->getLinearFactor());
      copy->setAngularFactor(body->getAngularFactor());
      copy->setFlags(body->getFlags());
      to = std::move(copy);
    } else {
      to = std::make_unique<btCollisionObject>();
      to->setCollisionShape(const_cast<btCollisionShape*>(from.getCollisionShape()));
      to->setWorldTransform(from.getWorldTransform());
    }
    to->setCollisionFlags(from.getCollisionFlags());
    to->setFriction(from.getFriction());
    to->setRestitution(from.getRestitution());
    to->setRollingFriction(from.getRollingFriction());
    to->setCcdMotionThreshold(from.getCcdMotionThreshold());
    to->setCcdSweptSphereRadius(from.getCcdSweptSphereRadius());
    // The material callback finds the colliders through these.
    to->setUserPointer(from.getUserPointer());
    to->setUserIndex(from.getUserIndex());
    if (btRigidBody* body = btRigidBody::upcast(to.get())) {
      world->addRigidBody(body, group, mask);
      body->setGravity(btRigidBody::upcast(&from)->getGravity());
    } else {
      world->addCollisionObject(to.get(), group, mask);
    }
    to->forceActivationState(from.getActivationState());
    objects.push_back(std::move(to));
  }
};

void BM_PlaySceneBulletStep(benchmark::State& state) {
  testing_support::TempDir data;
  engine::Files::SetDataDir(data.path());
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<KickedScene>();
    auto copy = std::make_unique<BulletCopy>(
        scene->physics().scene().bullet().dynamics());
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) copy->world->stepSimulation(kDt, 0);
    state.PauseTiming();
    copy.reset();
    scene.reset();
    state.ResumeTiming();
  }
  engine::Files::ResetDataDir();
  state.SetItemsProcessed(state.iterations() * kSteps);
}

// Our fixed step on the same scene: push what moved, step, write poses back, report contacts.
void BM_PlayScenePhysicsWorldStep(benchmark::State& state) {
  testing_support::TempDir data;
  engine::Files::SetDataDir(data.path());
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<KickedScene>();
    engine::PhysicsWorld& physics = scene->physics();
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) physics.FixedStep(kDt);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  engine::Files::ResetDataDir();
  state.SetItemsProcessed(state.iterations() * kSteps);
}

BENCHMARK(BM_PlaySceneBulletStep)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_PlayScenePhysicsWorldStep)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
