/*
 * Checks the easing curves on their own, then runs tweens through World::Step in frames of 0.1 s.
 * A Scene holds one world and a marker whose transform the tweens move or scale; value tweens
 * report through a callback instead. The world's AnimationSystem holds the running tweens, and its
 * count shows that ended ones are let go. The Tween handle stays usable after the tween has ended,
 * which is how the tests see that it was killed, completed or lost its object.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;

struct Scene {
  World world;
  GameObject& marker = world.CreateGameObject("Marker");
  Transform& t = marker.transform();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
};

TEST(Easing, CurvesFromTweeny) {
  struct Case {
    Ease ease;
    float half;
  };
  // Each value is the curve at half time: 0.5 cubed is 0.125 for InCubic, and OutCubic mirrors it
  // as 1 - 0.125. OutBack overshoots, so it is already past 1 there.
  const Case cases[] = {{Ease::Linear, 0.5f},     {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f},
                        {Ease::InOutCubic, 0.5f}, {Ease::InOutSine, 0.5f}, {Ease::OutBack, 1.0876975f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-4f) << static_cast<int>(c.ease);
  }
  EXPECT_NEAR(Evaluate(Ease::InCubic, 0.25f), 0.015625f, 1e-6f);
}

TEST(Tween, MovesWithEaseAndCompletesOnce) {
  Scene s;
  int completed = 0;
  Tween tween = Tween::Move(s.t, {0, 0, 8}, 1.0f).SetEase(Ease::InCubic).OnComplete([&] { ++completed; });
  s.Frames(5);
  EXPECT_NEAR(s.t.position().z, 1.0f, 1e-4f) << "half the time, an eighth of the way";
  EXPECT_TRUE(tween.isActive());
  s.Frames(5);
  EXPECT_NEAR(s.t.position().z, 8.0f, 1e-5f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.isActive());
  s.Frames(3);
  EXPECT_EQ(completed, 1);
}

TEST(Tween, DelayReadsTheStartValueWhenItBegins) {
  Scene s;
  Tween::MoveLocal(s.t, {2, 0, 0}, 0.4f).SetDelay(0.5f);
  s.Frames(1);
  s.t.SetLocalPosition({1, 0, 0});  // moved while the tween waits
  s.Frames(4);
  EXPECT_NEAR(s.t.localPosition().x, 1.0f, 1e-4f);
  // The delay is used up after five frames. Two of the four moving frames then give 1.5, halfway
  // from 1 to 2; a start value read at creation would give 1.0.
  s.Frames(2);
  EXPECT_NEAR(s.t.localPosition().x, 1.5f, 1e-4f);
  s.Frames(2);
  EXPECT_NEAR(s.t.localPosition().x, 2.0f, 1e-5f);
}

TEST(Tween, KillStopsWithOrWithoutCompleting) {
  Scene s;
  int completed = 0;
  Tween a = Tween::Scale(s.t, {3, 3, 3}, 1.0f).OnComplete([&] { ++completed; });
  s.Frames(3);
  // A plain Kill leaves the value where it is and skips the callback.
  a.Kill();
  const Vector3 held = s.t.localScale();
  s.Frames(10);
  EXPECT_EQ(s.t.localScale(), held);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(a.isActive());

  Tween b = Tween::Scale(s.t, {5, 5, 5}, 1.0f).OnComplete([&] { ++completed; });
  s.Frames(2);
  // With true, the tween jumps to its end value and runs the callback at once, without waiting for
  // a frame.
  b.Kill(true);
  EXPECT_EQ(s.t.localScale(), Vector3(5, 5, 5));
  EXPECT_EQ(completed, 1);
  b.Kill(true);
  EXPECT_EQ(completed, 1) << "a finished tween is not completed twice";
}

TEST(Tween, StopsWhenItsObjectIsDestroyed) {
  Scene s;
  bool completed = false;
  Tween move = Tween::Move(s.t, {0, 5, 0}, 0.5f).OnComplete([&] { completed = true; });
  GameObject& label = s.world.CreateGameObject("Label");
  float alpha = 1;
  Tween fade = Tween::Float(label, 1, 0, 0.5f, [&](float a) { alpha = a; });
  s.Frames(2);
  Destroy(&s.marker);
  Destroy(&label);
  s.Frames(1);  // destruction happens at the end of this frame
  const float lastAlpha = alpha;
  s.Frames(10);
  EXPECT_FALSE(move.isActive());
  EXPECT_FALSE(fade.isActive());
  EXPECT_FALSE(completed);
  // Three of five frames were applied, 1 - 0.6, because the objects still exist during the frame
  // in which they are destroyed.
  EXPECT_NEAR(lastAlpha, 0.4f, 1e-4f);
  EXPECT_EQ(alpha, lastAlpha) << "no change after the object went";
  EXPECT_EQ(s.world.System<AnimationSystem>().tweenCount(), 0u);
}

// A callback touching a second object is linked to it too: either going ends the tween unfinished.
TEST(Tween, DiesWithAnyLinkedObject) {
  Scene s;
  GameObject& overlay = s.world.CreateGameObject("Overlay");
  int completed = 0;
  Tween fade =
      Tween::Float(s.marker, 1, 0, 0.5f, [](float) {}).SetLink(overlay).OnComplete([&] { ++completed; });
  s.Frames(2);
  Destroy(&overlay);
  // Ten frames would have carried the 0.5 s fade past its end, so the missing completion is due to
  // the link.
  s.Frames(10);
  EXPECT_FALSE(fade.isActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(s.world.System<AnimationSystem>().tweenCount(), 0u);
}

TEST(Tween, GameTimeUnlessTimeScaleIgnored) {
  Scene s;
  float scaled = 0, real = 0;
  Time::SetTimeScale(0.00001f);
  Tween::Float(s.marker, 0, 1, 1.0f, [&](float v) { scaled = v; });
  Tween::Float(s.marker, 0, 1, 1.0f, [&](float v) { real = v; }).SetIgnoreTimeScale(true);
  // Scaled time moves by only 0.000006 s in these six frames, while the other tween gets the full
  // 0.6 s.
  s.Frames(6);
  EXPECT_LT(scaled, 0.001f);
  EXPECT_NEAR(real, 0.6f, 1e-4f);
}

TEST(Tween, ColourFadeLoopsAndKillAll) {
  Scene s;
  Color seen;
  Tween pulse = Tween::Color(s.marker, Color(1, 1, 1, 0), Color(1, 1, 1, 1), 0.2f, [&](Color c) {
                  seen = c;
                }).SetLoops(-1, true);
  s.Frames(2);
  EXPECT_NEAR(seen.a, 1.0f, 1e-4f);
  s.Frames(2);
  EXPECT_NEAR(seen.a, 0.0f, 1e-4f) << "the second pass runs backwards";
  EXPECT_TRUE(pulse.isActive());

  Tween a = Tween::Move(s.t, {1, 0, 0}, 1);
  Tween b = Tween::Scale(s.t, {2, 2, 2}, 1);
  // Matches the target a tween was given. The pulse was made on the game object, not on its
  // transform, so it is left alone.
  Tween::KillAll(s.t);
  EXPECT_FALSE(a.isActive());
  EXPECT_FALSE(b.isActive());
  EXPECT_TRUE(pulse.isActive()) << "a tween on another target keeps running";
}

// Made during an Update, a tween does not count the time of that frame, which passed before it.
class Starter : public Behaviour {
 public:
  // Lies outside the tween's range of 0 to 1, so a negative value means that nothing has been
  // applied yet.
  float value = -1;
  void Update() override {
    if (value < 0) Tween::Float(*this, 0, 1, 0.2f, [this](float v) { value = v; });
  }
};

TEST(Tween, MadeDuringAFrameStartsCountingAfterIt) {
  Scene s;
  Starter& starter = s.marker.AddComponent<Starter>();
  s.Frames(1);
  EXPECT_LT(starter.value, 0) << "not applied in the frame it was made";
  s.Frames(1);
  // One frame of 0.1 s out of 0.2 s. Counting the frame that made the tween would give 1.
  EXPECT_NEAR(starter.value, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
