/*
 * Drives small scene components through enabling, disabling and passing time, and checks what they
 * do and when. They cover timers, rotation, linked visibility, event relays, a sound and a scene
 * change. Most delays are tested by stopping shortly before and shortly after the expected moment.
 * Tests that loop over cases call Restart first, so each case runs in a fresh world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "meta/LoadNext.h"
#include "meta/MagicEvent.h"
#include "meta/MetaFixture.h"
#include "meta/OnEnablePlay.h"
#include "meta/PlayOnEnable.h"
#include "meta/Rotate.h"
#include "meta/RotateLoading.h"
#include "meta/SincronizeEnable.h"
#include "meta/TimeEvent.h"

namespace freekick {
namespace {

using Moment = TimeEvent::magicMethods;

class SceneComponentsTest : public MetaFixture {
 protected:
  // A timer set up as the scene data would, before it wakes.
  TimeEvent& Timer(float time, Moment invokeAt, std::function<void()> onEnd) {
    // The scope ends when this returns, so the timer wakes with its time, moment and listener
    // already set. Otherwise an Awake timer would start before it had them.
    engine::World::BuildScope scope(world());
    TimeEvent& timer = Make("Timer").AddComponent<TimeEvent>();
    timer.time = time;
    timer.invokeAt = invokeAt;
    timer.OnTimeEnd.Add(&timer, std::move(onEnd));
    return timer;
  }
};

TEST_F(SceneComponentsTest, TimeEventWaitsItsTimeAfterTheChosenMomentOnly) {
  struct Case {
    Moment invokeAt;
    std::vector<double> firesAt;  // after creation at 0, a disable at 1 and an enable at 2.5
  };
  // With a time of 2 s, a wait begun at creation ends at 2.0, and the disable at 1 does not stop
  // it. The enable at 2.5 begins another wait only for OnEnable, ending at 4.5. The run lasts 5.5
  // s, long enough to catch a wrong extra call in the other two cases.
  const Case cases[] = {
      {Moment::Awake, {2.0}},
      {Moment::OnEnable, {2.0, 4.5}},
      {Moment::Start, {2.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.invokeAt));
    Restart();
    std::vector<double> fired;
    TimeEvent& timer = Timer(2, c.invokeAt, [&] { fired.push_back(world().clock().time); });
    Seconds(1);
    timer.SetEnabled(false);
    Seconds(1.5);
    timer.SetEnabled(true);
    Seconds(3);
    ASSERT_EQ(fired.size(), c.firesAt.size());
    for (size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i], c.firesAt[i], 0.05) << i;
  }
}

TEST_F(SceneComponentsTest, TimeEventWaitsOfQuickEnablesAndCastsRunSideBySide) {
  int fired = 0;
  TimeEvent& timer = Timer(2, Moment::OnEnable, [&] { ++fired; });
  timer.CastTimeEvent();  // 2 s after creation, like the enable of creation
  Seconds(0.5);
  timer.SetEnabled(false);
  timer.SetEnabled(true);  // a third wait, 0.5 s behind
  // Time is now 2.1 s: the two waits begun at 0 have ended, and the one begun at 0.5 ends at 2.5,
  // before the next check at 2.6.
  Seconds(1.6);
  EXPECT_EQ(fired, 2);
  Seconds(0.5);
  EXPECT_EQ(fired, 3);
}

TEST_F(SceneComponentsTest, TimeEventStopsWaitingWhenItsObjectIsDeactivated) {
  int fired = 0;
  engine::GameObject& go = Timer(1, Moment::Awake, [&] { ++fired; }).gameObject();
  Seconds(0.5);
  // Deactivating the object ends the wait, unlike SetEnabled(false), which lets it run on.
  // Reactivating does not bring it back, since Awake comes once in an object's life.
  go.SetActive(false);
  Seconds(1);
  go.SetActive(true);
  Seconds(1);
  EXPECT_EQ(fired, 0);
}

float ZAngle(const engine::Transform& t) {
  return t.localEulerAngles().z;
}

TEST_F(SceneComponentsTest, RotateLoadingStepsClockwiseAndStandsStillWithoutSpeed) {
  engine::GameObject& spinner = Make("Spinner");
  RotateLoading& rotate = spinner.AddComponent<RotateLoading>();
  engine::GameObject& still = Make("Still");
  still.AddComponent<RotateLoading>().speed = 0;

  Frames(1);  // the first step comes at the end of the first frame
  // One step is 36 degrees and clockwise lowers the angle, so 0 becomes 324 and then 288.
  EXPECT_NEAR(ZAngle(spinner.transform()), 324, 0.01);
  Seconds(0.1);  // within the 0.12 s wait: no further step
  EXPECT_NEAR(ZAngle(spinner.transform()), 324, 0.01);
  Seconds(0.05);
  EXPECT_NEAR(ZAngle(spinner.transform()), 288, 0.01);

  rotate.speed = 0;
  const float stopped = ZAngle(spinner.transform());
  Seconds(1);
  EXPECT_NEAR(ZAngle(spinner.transform()), stopped, 0.01);
  EXPECT_NEAR(ZAngle(still.transform()), 0, 0.01);
}

TEST_F(SceneComponentsTest, RotateTurnsAHundredDegreesASecondAboutTheVertical) {
  engine::GameObject& go = Make("Ball");
  go.transform().SetEulerAngles({10, 20, 0});
  Rotate& rotate = go.AddComponent<Rotate>();
  Frames(1);
  // The start is read after one frame, so the half second that follows adds 100 * 0.5 = 50
  // degrees, give or take a frame's worth.
  const float start = rotate.angle.y;
  Seconds(0.5);
  EXPECT_NEAR(rotate.angle.y - start, 50, 2);
  EXPECT_NEAR(rotate.angle.x, 10, 0.01);
  // The component's own angle may grow past 360 while the transform's is wrapped, hence the fmod.
  EXPECT_NEAR(go.transform().eulerAngles().y, std::fmod(rotate.angle.y, 360.0f), 0.05);
}

TEST_F(SceneComponentsTest, SincronizeEnableKeepsItsObjectShownExactlyWhileLive) {
  engine::GameObject& backdrop = Make("Backdrop");
  backdrop.SetActive(false);
  engine::GameObject& panel = Make("Panel");
  SincronizeEnable& sync = panel.AddComponent<SincronizeEnable>();
  sync.go = &backdrop;
  // `go` was assigned after the component had already been enabled, so it is switched off and on
  // to be enabled with its target known.
  sync.SetEnabled(false);
  sync.SetEnabled(true);
  EXPECT_TRUE(backdrop.activeSelf());
  panel.SetActive(false);
  EXPECT_FALSE(backdrop.activeSelf());
  // The panel is active again but the component is off, so the backdrop stays hidden: both must be
  // on.
  sync.SetEnabled(false);
  panel.SetActive(true);
  EXPECT_FALSE(backdrop.activeSelf());
  sync.SetEnabled(true);
  EXPECT_TRUE(backdrop.activeSelf());
}

TEST_F(SceneComponentsTest, MagicEventAndOnEnablePlayCallTheirListsAtTheirMoments) {
  std::vector<std::string> log;
  engine::GameObject& go = Make("Relay");
  {
    // The block closes the scope before the first frame, so every listener is attached when awake
    // and enable are raised.
    engine::World::BuildScope scope(world());
    MagicEvent& magic = go.AddComponent<MagicEvent>();
    magic.onEnableEvents.Add(&magic, [&] { log.push_back("enable"); });
    magic.onDisableEvents.Add(&magic, [&] { log.push_back("disable"); });
    magic.awakeEvents.Add(&magic, [&] { log.push_back("awake"); });
    magic.startEvents.Add(&magic, [&] { log.push_back("start"); });
    OnEnablePlay& play = go.AddComponent<OnEnablePlay>();
    play.OnEnableThis.Add(&play, [&] { log.push_back("play"); });
  }
  Frames(1);
  go.SetActive(false);
  go.SetActive(true);
  Frames(1);
  // Start waits for the frame, so it follows both enable calls. Reactivating repeats enable and
  // play, but neither awake nor start.
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "play", "start", "disable", "enable", "play"}));
  Restart();  // the lists are raised once more as the world goes, while `log` is still here
}

TEST_F(SceneComponentsTest, PlayOnEnableSoundsItsSourceOnEveryEnable) {
  engine::GameObject& go = Make("Panel");
  go.SetActive(false);
  auto& source = go.AddComponent<engine::AudioSource>();
  // With play-on-awake off, only PlayOnEnable can start the source. No time passes in this test,
  // so the 0.05 s clip cannot run out before a check.
  source.SetPlayOnAwake(false);
  source.SetClip(engine::AudioClip::Silent("open", 0.05f));
  go.AddComponent<PlayOnEnable>();
  EXPECT_FALSE(source.isPlaying());
  go.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  go.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  go.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(SceneComponentsTest, LoadNextMovesOnByItselfOnlyWhenAuto) {
  engine::SceneManager::Register("MetaTestFrom", 90, [](engine::World&) {});
  engine::SceneManager::Register("MetaTestTo", 91, [](engine::World&) {});
  for (bool automatic : {true, false}) {
    SCOPED_TRACE(automatic);
    Restart();
    engine::SceneManager::LoadScene("MetaTestFrom");
    // This frame completes the scene change, so Next is created in MetaTestFrom and is not lost
    // with the scene before it.
    Frames(1);
    LoadNext& next = Make("Next").AddComponent<LoadNext>();
    next.auto_ = automatic;
    next.sceneName = "MetaTestTo";
    Seconds(0.45);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "MetaTestFrom");
    Seconds(0.1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), automatic ? "MetaTestTo" : "MetaTestFrom");
  }
}

}  // namespace
}  // namespace freekick
