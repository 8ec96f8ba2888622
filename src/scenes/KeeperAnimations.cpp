#include "scenes/KeeperAnimations.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/core/Engine.h"
#include "scenes/FigureBuilder.h"

namespace freekick {
namespace {

using engine::AnimatorCondition;
using engine::Transform;
using engine::Vector3;

constexpr float kHipsRest = FigureBuilder::kHipsHeight;
// From the hips to the gloves with the arms stretched over the head.
constexpr float kStretch = FigureBuilder::kShoulderHeight + FigureBuilder::kArmLength + 0.06f;

struct Parts {
  Transform* hips;
  Transform* torso;
  Transform* armL;
  Transform* armR;
  Transform* legL;
  Transform* legR;
  bool ok() const { return hips && torso && armL && armR && legL && legR; }
};

Parts Find(Transform& figure) {
  return {figure.Find("Hips"),
          figure.Find("Hips/Torso"),
          figure.Find("Hips/Torso/ArmL"),
          figure.Find("Hips/Torso/ArmR"),
          figure.Find("Hips/LegL"),
          figure.Find("Hips/LegR")};
}

const std::vector<std::string> kPosed = {"Hips",      "Hips/Torso", "Hips/Torso/ArmL", "Hips/Torso/ArmR",
                                         "Hips/LegL", "Hips/LegR"};

float Smooth(float t) {
  t = engine::Mathf::Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

// A body pose: hips place and roll (a positive roll tips the body toward -x), each arm's swing
// about the body's front axis (0 hanging, +90 out toward +x, 180 over the head), the arms' lift
// forward, and how far the legs spread.
struct Pose {
  Vector3 hips{0, kHipsRest, 0};
  float roll = 0;
  float armL = 0;
  float armR = 0;
  float armForward = 0;
  float legSpread = 4;
};

void Apply(const Parts& p, const Pose& pose) {
  p.hips->SetLocalPosition(pose.hips);
  p.hips->SetLocalEulerAngles({0, 0, pose.roll});
  p.torso->SetLocalEulerAngles({0, 0, 0});
  p.armL->SetLocalEulerAngles({pose.armForward, 0, pose.armL});
  p.armR->SetLocalEulerAngles({pose.armForward, 0, pose.armR});
  p.legL->SetLocalEulerAngles({0, 0, pose.legSpread});
  p.legR->SetLocalEulerAngles({0, 0, -pose.legSpread});
}

// Crouched so the splayed legs still reach the ground.
Pose Ready(float bob) {
  Pose pose;
  pose.hips.y = 0.86f + bob;
  pose.legSpread = 20.0f;
  pose.armL = 35.0f;
  pose.armR = -35.0f;
  pose.armForward = 25.0f;
  return pose;
}

// The stretched dive toward `side` (+1 is +x) with the gloves at `reach` beside the start and
// `handHeight` up, reached at `e` = 1.
Pose Dive(float side, float reach, float handHeight, float e) {
  const float high = engine::Mathf::Clamp01((handHeight - 0.3f) / 1.5f);
  const float lean = engine::Mathf::Lerp(85.0f, 40.0f, high) * engine::Mathf::Deg2Rad;
  const Vector3 target{side * (reach - kStretch * std::sin(lean)),
                       std::max(0.2f, handHeight - kStretch * std::cos(lean)), 0};
  const Pose start = Ready(0);
  Pose pose;
  pose.hips = engine::Vec3Lerp(start.hips, target, e);
  // Rolling about z by a positive angle tips the body toward -x.
  pose.roll = -side * lean * engine::Mathf::Rad2Deg * e;
  // Both arms swing over toward the ball and end stretched beyond the head.
  pose.armL = engine::Mathf::Lerp(start.armL, side * 180.0f, e);
  pose.armR = engine::Mathf::Lerp(start.armR, side * 180.0f, e);
  pose.armForward = engine::Mathf::Lerp(start.armForward, 0.0f, e);
  pose.legSpread = engine::Mathf::Lerp(start.legSpread, 8.0f, e);
  return pose;
}

float DiveSide(const engine::AnimatorParameters& p) {
  return p.GetFloat("direction") >= 0.5f ? 1.0f : -1.0f;
}
float HandHeight(const engine::AnimatorParameters& p) {
  return 0.3f + 1.5f * p.GetFloat("height");
}

using PoseMaker = std::function<Pose(float, const engine::AnimatorParameters&)>;

// The keeper's limbs carry his colliders, so a pose is what the ball meets: poses are applied as made,
// never corrected afterwards (a crouch may push a boot a little into the grass).
std::shared_ptr<engine::AnimationClip> PoseClip(const char* name, PoseMaker make) {
  return engine::AnimationClip::FromPose(
      name,
      [make = std::move(make)](Transform& figure, float t, const engine::AnimatorParameters& params) {
        const Parts parts = Find(figure);
        if (parts.ok()) Apply(parts, make(t, params));
      },
      kPosed);
}

std::vector<std::pair<std::string, engine::AnimatorParameterType>> Parameters() {
  using T = engine::AnimatorParameterType;
  return {{"direction", T::Float},
          {"distance", T::Float},
          {"height", T::Float},
          {"move", T::Float},
          {"catch", T::Bool}};
}

engine::AnimatorState State(std::string name, std::shared_ptr<engine::AnimationClip> clip, float length,
                            bool loop) {
  engine::AnimatorState state;
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.length = length;
  state.loop = loop;
  return state;
}

engine::AnimatorTransition When(std::string from, std::string to, AnimatorCondition::Mode mode,
                                float threshold) {
  engine::AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions.push_back({"move", mode, threshold});
  t.duration = 0.12f;
  return t;
}

// Into a catch once the ball has touched the keeper; after a dive only when it has landed.
engine::AnimatorTransition OnCatch(std::string from, std::string to, bool afterEnd) {
  engine::AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions.push_back({"catch", AnimatorCondition::If, 0});
  t.hasExitTime = afterEnd;
  t.exitTime = 1.0f;
  t.duration = 0.1f;
  return t;
}

// The ball held in front of the chest: both arms reach forward and in until the gloves meet.
Pose Hug(Pose pose, float e) {
  pose.armL = engine::Mathf::Lerp(pose.armL, -14.0f, e);
  pose.armR = engine::Mathf::Lerp(pose.armR, 14.0f, e);
  pose.armForward = engine::Mathf::Lerp(pose.armForward, 65.0f, e);
  return pose;
}

engine::AnimatorTransition AfterEnd(std::string from, std::string to, float fade) {
  engine::AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.hasExitTime = true;
  t.exitTime = 1.0f;
  t.duration = fade;
  return t;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> KeeperAnimations::Keeper(float reach, float saveSeconds,
                                                                           float recoverSeconds) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = Parameters();
  auto idle = PoseClip("idle", [](float t, const engine::AnimatorParameters&) {
    return Ready(0.02f * std::sin(t * 2.0f * engine::Mathf::PI));
  });
  // A side step: the legs open and close while the body stays on its spot.
  auto step = [](float toward) {
    return [toward](float t, const engine::AnimatorParameters&) {
      Pose pose = Ready(-0.02f);
      pose.legSpread = 20.0f + 8.0f * std::sin(t * 2.0f * engine::Mathf::PI);
      pose.roll = -4.0f * toward;
      return pose;
    };
  };
  auto save = PoseClip("save", [reach](float t, const engine::AnimatorParameters& p) {
    return Dive(DiveSide(p), reach, HandHeight(p), Smooth(t));
  });
  auto saveCenter = PoseClip("save center", [](float t, const engine::AnimatorParameters& p) {
    const float h = HandHeight(p);
    const float e = Smooth(t * 1.6f);
    Pose pose = Ready(0);
    if (h > 1.3f) {
      // A jump with both hands up.
      pose.hips.y = engine::Mathf::Lerp(0.86f, std::min(kHipsRest + 0.45f, h - kStretch + 0.3f), e);
      pose.armL = engine::Mathf::Lerp(35.0f, 170.0f, e);
      pose.armR = -pose.armL;
      pose.armForward = engine::Mathf::Lerp(25.0f, 15.0f, e);
    } else {
      // Down to the ball with the hands in front.
      pose.hips.y = engine::Mathf::Lerp(0.86f, std::max(0.5f, h + 0.1f), e);
      pose.armL = engine::Mathf::Lerp(35.0f, 10.0f, e);
      pose.armR = -pose.armL;
      pose.armForward = engine::Mathf::Lerp(25.0f, 80.0f, e);
      pose.legSpread = engine::Mathf::Lerp(20.0f, 35.0f, e);
    }
    return pose;
  });
  auto recover = PoseClip("recover", [reach](float t, const engine::AnimatorParameters& p) {
    Pose pose = Dive(DiveSide(p), reach, HandHeight(p), 1.0f);
    const float fall = Smooth(t * 3.0f);
    pose.hips.y = engine::Mathf::Lerp(pose.hips.y, 0.2f, fall);
    pose.roll = engine::Mathf::Lerp(pose.roll, DiveSide(p) * -88.0f, fall);
    return pose;
  });
  auto catchStanding = PoseClip("catch", [](float t, const engine::AnimatorParameters&) {
    Pose pose = Hug(Ready(0), Smooth(t * 2.5f));
    // Gathers the ball, rocking back a little, then stands taller holding it.
    pose.hips.y = engine::Mathf::Lerp(0.8f, 0.95f, Smooth(t * 1.5f - 0.3f));
    pose.legSpread = engine::Mathf::Lerp(20.0f, 10.0f, Smooth(t));
    return pose;
  });
  auto catchDive = PoseClip("catch dive", [reach](float t, const engine::AnimatorParameters& p) {
    // Down on the side, the ball pulled in under the arms.
    Pose pose = Dive(DiveSide(p), reach, HandHeight(p), 1.0f);
    const float fall = Smooth(t * 3.0f);
    pose.hips.y = engine::Mathf::Lerp(pose.hips.y, 0.25f, fall);
    pose.roll = engine::Mathf::Lerp(pose.roll, DiveSide(p) * -88.0f, fall);
    pose.armL = engine::Mathf::Lerp(pose.armL, DiveSide(p) * 100.0f, fall);
    pose.armR = engine::Mathf::Lerp(pose.armR, DiveSide(p) * 60.0f, fall);
    pose.armForward = engine::Mathf::Lerp(pose.armForward, 80.0f, fall);
    return pose;
  });
  c->states = {
      State("idle", idle, 1.2f, true),
      State("move left", PoseClip("move left", step(1.0f)), 0.45f, true),
      State("move right", PoseClip("move right", step(-1.0f)), 0.45f, true),
      State("save", save, saveSeconds, false),
      State("save center", saveCenter, saveSeconds, false),
      State("recover", recover, recoverSeconds, false),
      State("catch", catchStanding, 1.0f, false),
      State("catch dive", catchDive, recoverSeconds, false),
  };
  c->defaultState = "idle";
  using M = AnimatorCondition::Mode;
  c->transitions = {
      OnCatch("idle", "catch", false),
      OnCatch("move left", "catch", false),
      OnCatch("move right", "catch", false),
      OnCatch("save center", "catch", false),
      OnCatch("save", "catch dive", true),
      When("idle", "move left", M::Less, -0.5f),
      When("idle", "move right", M::Greater, 0.5f),
      When("move left", "idle", M::Greater, -0.5f),
      When("move right", "idle", M::Less, 0.5f),
      AfterEnd("save", "recover", 0.0f),
      AfterEnd("save center", "idle", 0.25f),
  };
  return c;
}

std::shared_ptr<const engine::AnimatorController> KeeperAnimations::Clone(float saveSeconds) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = Parameters();
  c->states = {State("save", nullptr, saveSeconds, true)};
  c->defaultState = "save";
  return c;
}

}  // namespace freekick
