/*
 * Drives an Animator by hand, in small steps or one long frame, and checks which state it is in,
 * which events fire and where the pose ends up. A Figure builds a fresh World with a root, an Arm
 * child, the Animator and an event probe, and starts in idle. The kick turns the arm through 90
 * degrees, so the arm's angle shows how far the state has played, while the probe keeps event
 * names in the order they arrive. ConditionModes needs no figure and asks AnimatorParameters
 * directly. The AnimationSystem test goes through World::Step instead, which brings in time scale,
 * disabled components and inactive objects.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Ten of these play the one-second kick, each adding 0.1 of normalized time and 9 degrees of arm.
constexpr float kFrame = 0.1f;

// Records the animation events it receives, in order.
class EventProbe : public Behaviour {
 public:
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;
  void Awake() override {
    for (const char* op : {"OnStart", "OnClimax", "OnLate"}) {
      // The pointer is captured by value and points at a string literal, so it stays valid after
      // the loop and Awake have ended.
      RegisterOperation(op, [this, op] {
        calls.emplace_back(op);
        // Recorded before the hook runs, so an event whose hook changes the state is still in the
        // list.
        if (onCall) onCall(op);
      });
    }
  }
  int Count(std::string_view op) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), op));
  }
};

// The arm swings from 0 to 90 degrees about x over the kick; the clip also lifts the root.
std::shared_ptr<AnimationClip> KickClip() {
  // The empty path means the animated object itself, here the root. Values between keys are
  // interpolated: at 0.75 the lift is halfway from 1 back to 0, so 0.5.
  return AnimationClip::FromTracks(
      "kick", {{"Arm", AnimatedProperty::Rotation, {{0, {0, 0, 0}}, {1, {90, 0, 0}}}},
               {"", AnimatedProperty::Position, {{0, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1, {0, 0, 0}}}}});
}

std::shared_ptr<AnimatorController> KickerController() {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Kick", AnimatorParameterType::Trigger}, {"speedy", AnimatorParameterType::Float}};
  // Without a clip the state's length is the 2 given here. Event times are normalized, so 0.5
  // falls 1 s into each loop.
  AnimatorState idle{"idle", nullptr, 2, true, 1, {{0.5f, "OnLate"}}};
  AnimatorState kick{"kick", KickClip(), 1, false, 1, {{0.5f, "OnClimax"}, {0.9f, "OnLate"}}};
  c->states = {idle, kick};
  c->defaultState = "idle";
  // The way back has no condition, only an exit time of 1.0, one full pass of the kick.
  c->transitions = {{"Any", "kick", {{"Kick", AnimatorCondition::If, 0}}}, {"kick", "idle", {}, true, 1.0f}};
  return c;
}

struct Figure {
  // Members are initialised in declaration order: the world must come first, then the root,
  // because the references below are made from them.
  World world;
  GameObject& root = world.CreateGameObject("Kicker");
  GameObject& arm = world.CreateGameObject("Arm", &root.transform());
  Animator& animator = root.AddComponent<Animator>();
  EventProbe& probe = root.AddComponent<EventProbe>();

  Figure() { animator.SetController(KickerController()); }
  // The angle carries no sign or axis. That is enough here because the arm turns about x alone,
  // between 0 and 90 degrees.
  float armAngle() const { return glm::degrees(glm::angle(arm.transform().localRotation())); }
  void Run(float seconds) {
    // The small slack keeps a rounded sum that lands just under the target from adding one more
    // frame.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) animator.Update(kFrame);
  }
};

TEST(Animator, TriggerStartsStateAndIsUsedUp) {
  Figure f;
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("idle"));
  f.Run(0.3f);
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("idle")) << "nothing leaves idle untriggered";

  f.animator.SetTrigger("Kick");
  f.animator.Update(kFrame);
  AnimatorStateInfo info = f.animator.GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("kick"));
  EXPECT_FALSE(f.animator.parameters().IsTriggerSet("Kick"));

  f.animator.Update(kFrame);
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("kick"));
  // 0.1 after the second update shows that the frame taking the transition adds no time to the
  // kick. Entering again from Any would have put it back to 0.
  EXPECT_NEAR(f.animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-5f) << "not re-entered";

  // The exit-time transition returns to idle once the kick has played through.
  f.Run(0.9f);
  // 0.1 already played plus nine frames reaches the exit time of 1.0.
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("idle"));
}

TEST(Animator, TriggerWaitsUntilATransitionUsesIt) {
  auto c = std::make_shared<AnimatorController>(*KickerController());
  // Needs both the trigger and the exit time. After 1 s the 2 s loop is at 0.5, so the trigger has
  // to stay set through the frames that refuse the transition, until 2 s brings the loop to 1.0.
  c->transitions = {{"idle", "kick", {{"Kick", AnimatorCondition::If, 0}}, true, 1.0f}};
  Figure f;
  f.animator.SetController(c);
  f.animator.SetTrigger("Kick");
  f.Run(1.0f);
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("idle"))
      << "exit time 1 of a 2 s loop not reached";
  f.Run(1.0f);
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("kick"));
}

TEST(Animator, EventFiresOncePerPassAtItsTime) {
  Figure f;
  f.animator.Play("kick");
  f.Run(0.4f);
  EXPECT_EQ(f.probe.Count("OnClimax"), 0);
  // Goes from 0.4 to 0.6 across the event at 0.5; the next run ends at 0.8, short of the one at
  // 0.9.
  f.Run(0.2f);
  EXPECT_EQ(f.probe.Count("OnClimax"), 1);
  f.Run(0.2f);
  EXPECT_EQ(f.probe.Count("OnClimax"), 1);

  // One long frame jumps over both events: each fires once, in time order.
  f.probe.calls.clear();
  f.animator.Play("kick");
  f.animator.Update(0.95f);
  EXPECT_EQ(f.probe.calls, (std::vector<std::string>{"OnClimax", "OnLate"}));
}

TEST(Animator, LoopingStateFiresEachLoop) {
  Figure f;  // idle: 2 s loop with an event at 0.5 (1 s into each loop)
  // The event falls at 1, 3 and 5 s within these 6.5 s. Two more seconds end at 8.5 and pass the
  // one at 7.
  f.animator.Update(6.5f);
  EXPECT_EQ(f.probe.Count("OnLate"), 3) << "a frame covering three loops fires three times";
  f.Run(2.0f);
  EXPECT_EQ(f.probe.Count("OnLate"), 4);
}

TEST(Animator, EventThatChangesStateStopsTheRestOfThePass) {
  Figure f;
  // Play is called from inside the Update that is firing events. The kick's remaining event at 0.9
  // must then be dropped, although the frame reaches 0.95.
  f.probe.onCall = [&](const std::string& op) {
    if (op == "OnClimax") f.animator.Play("idle");
  };
  f.animator.Play("kick");
  f.animator.Update(0.95f);
  EXPECT_EQ(f.probe.calls, std::vector<std::string>{"OnClimax"});
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("idle"));
}

TEST(Animator, SpeedZeroHoldsThePose) {
  Figure f;
  f.animator.Play("kick");
  f.Run(0.4f);
  const float angle = f.armAngle();
  // 0.4 of 90 degrees.
  EXPECT_NEAR(angle, 36.0f, 0.1f);
  f.animator.SetSpeed(0);
  f.Run(3.0f);
  EXPECT_NEAR(f.armAngle(), angle, 1e-3f);
  EXPECT_NEAR(f.animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-5f);
  EXPECT_EQ(f.probe.Count("OnClimax"), 0);
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("kick")) << "exit time not reached while held";

  f.animator.SetSpeed(1);
  // Resumes from the held 0.4 and reaches 0.6, which crosses the event at 0.5 and gives 54
  // degrees.
  f.Run(0.2f);
  EXPECT_EQ(f.probe.Count("OnClimax"), 1);
  EXPECT_NEAR(f.armAngle(), 54.0f, 0.1f);
}

TEST(Animator, PlayFromNormalizedTime) {
  Figure f;
  f.animator.Play("kick", 0.75f);
  AnimatorStateInfo info = f.animator.GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("kick"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.75f);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  // An update of no length writes the pose without moving time: 0.75 of 90 degrees is 67.5.
  f.animator.Update(0);
  EXPECT_NEAR(f.armAngle(), 67.5f, 0.1f);
  EXPECT_NEAR(f.root.transform().localPosition().y, 0.5f, 1e-4f);
  f.Run(0.2f);
  EXPECT_EQ(f.probe.calls, std::vector<std::string>{"OnLate"}) << "the event before the start does not fire";

  // An event exactly at the entry time counts for the pass that starts there.
  f.probe.calls.clear();
  f.animator.Play("kick", 0.5f);
  f.animator.Update(kFrame);
  EXPECT_EQ(f.probe.Count("OnClimax"), 1);

  f.animator.Play("missing");
  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("kick")) << "an unknown state is ignored";
}

TEST(Animator, SwappingControllersKeepsMatchingParameters) {
  Figure f;
  f.animator.SetFloat("speedy", 0.7f);
  f.animator.Play("kick");

  // The second set poses the arm from the "speedy" parameter instead of keys.
  auto other = std::make_shared<AnimatorController>();
  other->parameters = {{"speedy", AnimatorParameterType::Float}, {"height", AnimatorParameterType::Float}};
  auto pose = AnimationClip::FromPose("reach", [](Transform& figure, float t, const AnimatorParameters& p) {
    // With speedy at 0.7 and t at 0.5 this gives 100 * 0.7 * 0.5 = 35 degrees.
    figure.Find("Arm")->SetLocalEulerAngles({100 * p.GetFloat("speedy") * t, 0, 0});
  });
  other->states = {{"reach", pose, 1, false, 1, {}}};
  // No default state is set on this controller, and its only state becomes the current one. The
  // value of speedy carries over because both controllers declare it as a float.
  f.animator.SetController(other);

  EXPECT_TRUE(f.animator.GetCurrentAnimatorStateInfo().IsName("reach"));
  EXPECT_FLOAT_EQ(f.animator.GetFloat("speedy"), 0.7f);
  EXPECT_FALSE(f.animator.HasState("kick"));
  f.animator.Update(0.5f);
  EXPECT_NEAR(f.armAngle(), 35.0f, 0.1f);

  LogCapture log;
  // The new controller does not declare Kick, so setting it only logs a warning.
  f.animator.SetTrigger("Kick");
  EXPECT_TRUE(log.Contains("no parameter \"Kick\"", LogLevel::Warning));
}

TEST(Animator, CrossFadeBlendsFromThePreviousPose) {
  Figure f;
  f.animator.Play("kick", 0.9f);
  f.animator.Update(0);
  ASSERT_NEAR(f.armAngle(), 81.0f, 0.1f);
  auto c = std::make_shared<AnimatorController>(*KickerController());
  // Index 0 is idle, as KickerController lists it first. A single key holds the arm at 0
  // throughout.
  c->states[0].clip =
      AnimationClip::FromTracks("rest", {{"Arm", AnimatedProperty::Rotation, {{0, {0, 0, 0}}}}});
  f.animator.SetController(c);
  f.animator.CrossFade("idle", 1.0f);
  // Half of the one-second fade lies midway between the 81 degrees left by the kick and 0, so
  // 40.5. The next 0.6 s runs past the end of the fade and leaves the new pose alone.
  f.animator.Update(0.5f);
  EXPECT_NEAR(f.armAngle(), 40.5f, 0.5f);
  f.animator.Update(0.6f);
  EXPECT_NEAR(f.armAngle(), 0.0f, 1e-3f);
}

TEST(Animator, ConditionModes) {
  AnimatorController c;
  c.parameters = {{"f", AnimatorParameterType::Float},
                  {"i", AnimatorParameterType::Int},
                  {"b", AnimatorParameterType::Bool}};
  AnimatorParameters p;
  // Takes the parameters' names and types from the controller, so it has to come before the
  // setters.
  p.Reset(c);
  p.SetFloat("f", 0.5f);
  p.SetInteger("i", 3);
  p.SetBool("b", true);
  struct Case {
    AnimatorCondition condition;
    bool holds;
  };
  // Greater is strict, so 0.5 against 0.5 fails. A missing parameter fails even IfNot, rather than
  // counting as false.
  const Case cases[] = {
      {{"b", AnimatorCondition::If, 0}, true},         {{"b", AnimatorCondition::IfNot, 0}, false},
      {{"f", AnimatorCondition::Greater, 0.4f}, true}, {{"f", AnimatorCondition::Greater, 0.5f}, false},
      {{"f", AnimatorCondition::Less, 0.6f}, true},    {{"i", AnimatorCondition::Equals, 3}, true},
      {{"i", AnimatorCondition::NotEqual, 3}, false},  {{"missing", AnimatorCondition::IfNot, 0}, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(p.Holds(k.condition), k.holds) << k.condition.parameter << " mode " << k.condition.mode;
  }
  EXPECT_FALSE(p.SetInteger("f", 1)) << "a value of another type is refused";
  EXPECT_FLOAT_EQ(p.GetFloat("f"), 0.5f);
}

TEST(AnimationSystem, RunsLiveAnimatorsOnGameTime) {
  Figure f;
  f.animator.Play("kick");
  Time::SetTimeScale(0.5f);
  for (int i = 0; i < 4; ++i) f.world.Step(0.1);
  // Four steps of 0.1 s at half speed are 0.2 s of game time.
  EXPECT_NEAR(f.animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);

  f.animator.SetEnabled(false);
  f.world.Step(0.1);
  EXPECT_NEAR(f.animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);
  // Enabled again first, so that the count of zero below comes from the inactive root alone.
  f.animator.SetEnabled(true);
  f.root.SetActive(false);
  f.world.Step(0.1);
  EXPECT_EQ(f.world.System<AnimationSystem>().animatorCount(), 0u);
}

TEST(Animator, EventWithoutReceiverIsLogged) {
  Figure f;
  auto c = std::make_shared<AnimatorController>(*KickerController());
  // Index 1 is the kick. The probe registers no operation of this name, and the 0.3 s frame passes
  // 0.2.
  c->states[1].events = {{0.2f, "Nobody"}};
  f.animator.SetController(c);
  f.animator.Play("kick");
  LogCapture log;
  f.animator.Update(0.3f);
  EXPECT_TRUE(log.Contains("\"Nobody\" has no receiver", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
