/*
 * Gives the physics tests a common stage: a world that advances in whole frames or single fixed
 * steps, short builders for usual scene objects, and a probe that logs callbacks. A test creates
 * objects, attaches probes, runs some time and then reads logs or poses. The world is a member of
 * the fixture, so each test starts with an empty one.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

// Records the physics callbacks its object receives, in order, as "CollisionEnter:<other>" and so on.
class ContactProbe : public Component {
 public:
  std::vector<std::string> calls;
  // Copies kept for inspection after the run. The objects their pointers name must still exist
  // when a test follows them.
  std::vector<Collision> enters;
  // Optional hook, called after the event is logged, so the entry is there even if the hook
  // destroys or disables something.
  std::function<void(const Collision&)> onCollisionEnter;
  std::function<void(Collider&)> onTriggerEnter;

  void OnCollisionEnter(const Collision& c) override {
    calls.push_back("CollisionEnter:" + c.gameObject->name());
    enters.push_back(c);
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionStay(const Collision& c) override {
    calls.push_back("CollisionStay:" + c.gameObject->name());
  }
  void OnCollisionExit(const Collision& c) override {
    calls.push_back("CollisionExit:" + c.gameObject->name());
  }
  void OnTriggerEnter(Collider& other) override {
    calls.push_back("TriggerEnter:" + other.gameObject().name());
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerStay(Collider& other) override {
    calls.push_back("TriggerStay:" + other.gameObject().name());
  }
  void OnTriggerExit(Collider& other) override {
    calls.push_back("TriggerExit:" + other.gameObject().name());
  }

  // The calls with runs of the same call folded into one ("TriggerStay:x" repeated becomes one entry).
  std::vector<std::string> Folded() const {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      // Only neighbouring repeats merge: Enter, Stay, Stay, Exit becomes three entries, but a
      // later Enter is kept. Stays of two different objects that alternate don't fold.
      if (out.empty() || out.back() != c) out.push_back(c);
    }
    return out;
  }
  // Counts the raw log, so a stay is counted once per call, unlike in Folded.
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }
};

// A world stepped the way the game steps it: frames of 1/60 s, fixed steps of 0.008 s inside.
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  World world;

  PhysicsWorld& physics() { return world.System<PhysicsWorld>(); }

  void RunFrames(int frames) {
    // A frame of 1/60 s holds 2.08 fixed steps, so frames and steps don't line up, and a test that
    // needs an exact step count uses RunFixedStep.
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame: 0.47 s is 28.2 frames and runs 28. It also keeps a
  // quotient just under a whole number from losing a frame.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }
  // Exactly one fixed step (the clock is fed one step's worth of time).
  void RunFixedStep() { world.Step(Clock::kFixedDeltaTime); }

  // Having no Rigidbody is what makes the box static.
  GameObject& StaticBox(const std::string& name, Vector3 position, Vector3 size) {
    GameObject& go = world.CreateGameObject(name);
    go.transform().SetPosition(position);
    go.AddComponent<BoxCollider>().SetSize(size);
    return go;
  }
  // The box is 1 m thick and centred at -0.5, which puts its top surface at y = 0. A ball at rest
  // therefore has its centre at a height equal to its radius.
  GameObject& Ground() { return StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

  GameObject& DynamicSphere(const std::string& name, Vector3 position, float radius, float mass = 1) {
    GameObject& go = world.CreateGameObject(name);
    go.transform().SetPosition(position);
    go.AddComponent<SphereCollider>().SetRadius(radius);
    go.AddComponent<Rigidbody>().SetMass(mass);
    return go;
  }
  GameObject& DynamicBox(const std::string& name, Vector3 position, Vector3 size, float mass = 1) {
    GameObject& go = world.CreateGameObject(name);
    go.transform().SetPosition(position);
    go.AddComponent<BoxCollider>().SetSize(size);
    go.AddComponent<Rigidbody>().SetMass(mass);
    return go;
  }
  // The object must have a Rigidbody, since the pointer is dereferenced without a check.
  static Rigidbody& Body(GameObject& go) { return *go.GetComponent<Rigidbody>(); }
};

}  // namespace engine::test
