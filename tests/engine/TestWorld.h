#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace testing_support {

// A world stepped frame by frame with a fixed real delta, for tests.
class TestWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void Frames(int count, double realDelta = kFrame) {
    for (int i = 0; i < count; ++i) world.Step(realDelta);
  }
  // Steps frames until `realSeconds` of real time have passed.
  void RealSeconds(double realSeconds, double realDelta = kFrame) {
    const double end = world.clock().realtime + realSeconds - 1e-9;
    while (world.clock().realtime < end) world.Step(realDelta);
  }
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }

  // Declared before the world so callbacks during the world's teardown can still record.
  std::vector<std::string> log;
  engine::World world;
};

// Records the callbacks it receives into a shared log as "name:Callback".
class Probe : public engine::Behaviour {
 public:
  Probe(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override {
    ++updates;
    if (recordUpdates) Record("Update");
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

  int updates = 0;
  int fixedUpdates = 0;
  bool recordUpdates = false;

 private:
  void Record(const char* what) { log_.push_back(label_ + ":" + what); }
  std::vector<std::string>& log_;
  std::string label_;
};

}  // namespace testing_support
