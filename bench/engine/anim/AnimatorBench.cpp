// One animator evaluation of a 15-part figure: the kicker's run-up, every part keyed in rotation,
// the hips also in position, with a climax event on the way.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace {
using namespace engine;

// Parents come before their children: the benchmark creates the objects in this order and looks up
// each parent by its path, so a child listed early would be looked up before its parent exists.
// RunUp uses the same strings as track paths, which ties the clip to the hierarchy.
const char* const kParts[] = {"Hips",
                              "Hips/Spine",
                              "Hips/Spine/Chest",
                              "Hips/Spine/Chest/Head",
                              "Hips/Spine/Chest/ArmL",
                              "Hips/Spine/Chest/ArmL/ForearmL",
                              "Hips/Spine/Chest/ArmR",
                              "Hips/Spine/Chest/ArmR/ForearmR",
                              "Hips/LegL",
                              "Hips/LegL/ShinL",
                              "Hips/LegL/ShinL/FootL",
                              "Hips/LegR",
                              "Hips/LegR/ShinR",
                              "Hips/LegR/ShinR/FootR"};

std::shared_ptr<AnimatorController> RunUp() {
  std::vector<KeyframeTrack> tracks;
  float phase = 0;
  for (const char* part : kParts) {
    std::vector<Keyframe> keys;
    // Five keys at 0, 0.25, 0.5, 0.75 and 1. The first component swings within 40 either way and
    // the second climbs from 0 to 40; the 0.7 phase shift per part gives the tracks different
    // values.
    for (int k = 0; k <= 4; ++k) keys.push_back({k / 4.0f, {40 * std::sin(phase + k), 10.0f * k, 0}});
    tracks.push_back({part, AnimatedProperty::Rotation, keys});
    phase += 0.7f;
  }
  tracks.push_back(
      {"Hips", AnimatedProperty::Position, {{0, {0, 1, 0}}, {0.5f, {0, 1.1f, 0.3f}}, {1, {0, 1, 0.6f}}}});
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Kick", AnimatorParameterType::Trigger}};
  c->states = {{"runup", AnimationClip::FromTracks("runup", tracks), 1.2f, true, 1, {{0.6f, "OnClimax"}}}};
  c->transitions = {{"Any", "runup", {{"Kick", AnimatorCondition::If, 0}}}};
  return c;
}

class Climax : public Behaviour {
 public:
  void Awake() override {
    // The name has to match the event that RunUp puts on its state at 0.6.
    RegisterOperation("OnClimax", [this] { ++count; });
  }
  int count = 0;
};

void BM_AnimatorEvaluate15Parts(benchmark::State& state) {
  Log::SetLevel(LogLevel::Error);
  World world;
  GameObject& root = world.CreateGameObject("Kicker");
  for (const char* part : kParts) {
    std::string path(part);
    const size_t slash = path.rfind('/');
    Transform* parent =
        slash == std::string::npos ? &root.transform() : root.transform().Find(path.substr(0, slash));
    // For "Hips", rfind gives npos and npos + 1 wraps to 0, so the whole string becomes the name;
    // "Hips/LegL/ShinL" becomes ShinL under Hips/LegL.
    world.CreateGameObject(path.substr(slash + 1), parent);
  }
  root.AddComponent<Climax>();
  Animator& animator = root.AddComponent<Animator>();
  animator.SetController(RunUp());
  animator.Update(0);  // binds the parts
  for (auto _ : state) {
    animator.Update(1.0f / 60.0f);
    // Makes the compiler assume memory is read here, so writes made by the update can't be
    // dropped.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnimatorEvaluate15Parts);

}  // namespace

BENCHMARK_MAIN();
