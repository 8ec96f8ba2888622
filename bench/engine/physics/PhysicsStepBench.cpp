// Our physics step against Bullet stepped by hand, on the same scene: 40 bodies (20 balls, 20 boxes)
// dropped in a heap on a ground box. One iteration is one 2 s episode (250 fixed steps) from a freshly
// built scene, so the figure covers the fall, the impacts and the settling; divide by 250 for a step.
// This file includes Bullet only to build the reference world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kBodies = 40;
constexpr int kSteps = 250;
constexpr float kDt = 0.008f;
constexpr float kBallRadius = 0.15f;
constexpr float kBoxHalf = 0.15f;

engine::Vector3 StartOf(int i) {
  return {static_cast<float>(i % 5) * 0.5f - 1.0f, 0.4f + static_cast<float>(i / 10) * 0.45f,
          static_cast<float>((i / 5) % 2) * 0.5f};
}
float MassOf(int i) {
  return 1.0f + static_cast<float>(i % 3);
}
bool IsBall(int i) {
  return i % 2 == 0;
}

// Game code that listens to contacts, as the game's balls and boxes do.
class ContactCounter : public engine::Component {
 public:
  int contacts = 0;
  void OnCollisionEnter(const engine::Collision& c) override {
    contacts += static_cast<int>(c.contacts.size());
  }
  void OnCollisionStay(const engine::Collision& c) override {
    contacts += static_cast<int>(c.contacts.size());
  }
};

struct EngineScene {
  engine::World world;
  engine::PhysicsWorld* physics = nullptr;

  EngineScene() {
    using namespace engine;
    World::BuildScope scope(world);
    GameObject& ground = world.CreateGameObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    for (int i = 0; i < kBodies; ++i) {
      GameObject& go = world.CreateGameObject("Body");
      go.transform().SetPosition(StartOf(i));
      if (IsBall(i)) {
        go.AddComponent<SphereCollider>().SetRadius(kBallRadius);
      } else {
        go.AddComponent<BoxCollider>().SetSize(Vector3(2 * kBoxHalf));
      }
      go.AddComponent<Rigidbody>().SetMass(MassOf(i));
      go.AddComponent<ContactCounter>();
    }
    physics = &world.System<PhysicsWorld>();
  }
};

// The same scene straight on Bullet, configured as the physics module configures it where that
// changes the work: the same shapes, masses, damping, friction and sleeping thresholds.
struct BulletScene {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  BulletScene() {
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration);
    world->setGravity(btVector3(0, -9.81f, 0));
    // Bullet multiplies the two frictions; the module averages 0.6 and 0.6.
    const float friction = std::sqrt(0.6f);
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(10, 0.5f, 10)));
    Add(0, *shapes.back(), btVector3(0, -0.5f, 0), friction);
    for (int i = 0; i < kBodies; ++i) {
      if (IsBall(i)) {
        shapes.push_back(std::make_unique<btSphereShape>(kBallRadius));
      } else {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(kBoxHalf, kBoxHalf, kBoxHalf)));
      }
      const engine::Vector3 p = StartOf(i);
      btRigidBody& body = Add(MassOf(i), *shapes.back(), btVector3(p.x, p.y, p.z), friction);
      const float angularDamping = static_cast<float>(
          1.0 - std::pow(1.0 + 0.05 * static_cast<double>(kDt), -1.0 / static_cast<double>(kDt)));
      body.setDamping(0, angularDamping);
      body.setSleepingThresholds(0.1f, 0.1f);
    }
  }
  ~BulletScene() {
    for (auto& b : bodies) world->removeRigidBody(b.get());
  }

  btRigidBody& Add(float mass, btCollisionShape& shape, const btVector3& at, float friction) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setOrigin(at);
    info.m_friction = friction;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world->addRigidBody(bodies.back().get());
    return *bodies.back();
  }
};

// Times `step` over one episode per iteration; building and tearing down the scene is not timed.
template <class Scene, class Step>
void RunEpisodes(benchmark::State& state, Step step) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) step(*scene);
    benchmark::ClobberMemory();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_BulletStep(benchmark::State& state) {
  RunEpisodes<BulletScene>(state, [](BulletScene& scene) { scene.world->stepSimulation(kDt, 0); });
}

// Our fixed-step physics: push moved transforms, one Bullet step, pull poses, contact callbacks.
void BM_PhysicsWorldStep(benchmark::State& state) {
  RunEpisodes<EngineScene>(state, [](EngineScene& scene) { scene.physics->FixedStep(kDt); });
}

// The same through the whole frame loop (one fixed step per frame), for scale.
void BM_WorldFrameWithPhysics(benchmark::State& state) {
  RunEpisodes<EngineScene>(state, [](EngineScene& scene) { scene.world.Step(kDt); });
}

BENCHMARK(BM_BulletStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldFrameWithPhysics)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
