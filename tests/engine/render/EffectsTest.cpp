/*
 * Checks what lines, trails, particles and blob shadows hand to the renderer, by building a frame
 * and inspecting its transparent draws and vertices instead of pixels. Pass builds the frame and
 * Frame reads the one last built, so Pass has to come first. Trails and particles change as Frames
 * and RealSeconds advance the world.
 */
#include <gtest/gtest.h>

#include "engine/TestWorld.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class EffectsTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    Make("Camera").AddComponent<Camera>();
  }
  // Relies on the camera made in SetUp for there to be a first pass. Each call builds the frame
  // again, so changes made since the last call show up.
  const CameraPass& Pass() { return world.System<RenderSystem>().BuildFrame(540, 960).passes[0]; }
  const RenderFrame& Frame() { return world.System<RenderSystem>().frame(); }
};

TEST_F(EffectsTest, LineIsOneStripThroughItsPointsWithTheStartAndEndWidths) {
  auto& line = Make("Line").AddComponent<LineRenderer>();
  line.SetPositions({{-1, 0, 5}, {0, 0.5f, 5}, {1, 0, 5}});
  line.SetStartWidth(0.4f);
  line.SetEndWidth(0.1f);
  const CameraPass& p = Pass();
  ASSERT_EQ(p.transparent.size(), 1u);
  EXPECT_EQ(p.transparent[0].mesh, nullptr);
  EXPECT_EQ(p.transparent[0].indexCount, 12u);  // two segments of two triangles
  // Each of the three points gives a pair of vertices across the line: v[0] and v[1] at the start,
  // v[4] and v[5] at the end. The distance within a pair is the width there.
  const auto& v = Frame().dynamicVertices;
  ASSERT_EQ(v.size(), 6u);
  EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 0.4f, 1e-5f);
  EXPECT_NEAR(glm::distance(v[4].position, v[5].position), 0.1f, 1e-5f);
  line.SetPosition(7, {0, 0, 0});  // outside: ignored
  line.SetPositionCount(1);
  EXPECT_TRUE(Pass().transparent.empty()) << "one point makes no line";
}

TEST_F(EffectsTest, TrailKeepsPointsWhereItMovedAndDropsThemAfterItsTime) {
  GameObject& go = Make("Ball");
  auto& trail = go.AddComponent<TrailRenderer>();
  trail.SetTime(0.5f);
  trail.SetMinVertexDistance(0.1f);
  // Steps of 0.2 exceed the minimum distance of 0.1, so each of the ten frames leaves a point.
  for (int i = 0; i < 10; ++i) {
    go.transform().SetPosition({0, 0, 5 + 0.2f * static_cast<float>(i)});
    Frames(1);
  }
  EXPECT_EQ(trail.positionCount(), 10);
  Frames(5);  // standing still adds nothing
  EXPECT_EQ(trail.positionCount(), 10);
  EXPECT_EQ(Pass().transparent.size(), 1u);
  RealSeconds(0.6);
  // All the old points are past their 0.5 seconds, but a trail that still emits may hold one at
  // its current place.
  EXPECT_LE(trail.positionCount(), 1);
  trail.SetEmitting(false);
  go.transform().SetPosition({0, 0, 9});
  RealSeconds(0.6);
  EXPECT_EQ(trail.positionCount(), 0);
  EXPECT_TRUE(Pass().transparent.empty());
}

TEST_F(EffectsTest, ParticlesFollowTheirRateAndLifetimeWithoutTouchingTheGameRandomSequence) {
  Random::InitState(7);
  // Records the first number after seeding with 7, then seeds again. If particles drew from the
  // game's Random, the comparison at the end would meet a later number.
  const std::uint64_t expected = Random::NextBits();
  Random::InitState(7);

  GameObject& go = Make("Sparks");
  go.transform().SetPosition({0, 0, 6});
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.settings.emissionRate = 60;
  ps.settings.startLifetime = 0.5f;
  ps.settings.burst = 5;
  ps.Play();
  EXPECT_EQ(ps.particleCount(), 5);
  RealSeconds(0.25);
  // The burst gives 5 and the rate 60 * 0.25 = 15; none has reached its lifetime of 0.5 seconds
  // yet.
  EXPECT_NEAR(ps.particleCount(), 5 + 15, 1);
  RealSeconds(1.0);
  // Rate x lifetime, plus the burst that opened the second one-second cycle a quarter second ago.
  EXPECT_NEAR(ps.particleCount(), 30 + 5, 2);
  const CameraPass& p = Pass();
  ASSERT_EQ(p.transparent.size(), 1u);
  EXPECT_EQ(p.transparent[0].indexCount, static_cast<std::uint32_t>(ps.particleCount() * 6));
  ps.Stop();
  // Stop ends emission but lets living particles run out, which takes just under these 0.55
  // seconds.
  RealSeconds(0.55);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(Random::NextBits(), expected);
}

TEST_F(EffectsTest, ParticlesRespectTheirCap) {
  auto& ps = Make("Burst").AddComponent<ParticleSystem>();
  ps.settings.maxParticles = 10;
  ps.Emit(50);
  EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(EffectsTest, BlobShadowFadesWithHeightAndVanishesAboveItsFadeHeight) {
  GameObject& go = Make("Ball");
  auto& shadow = go.AddComponent<BlobShadow>();
  shadow.SetOpacity(0.6f);
  shadow.SetFadeHeight(4);
  struct Case {
    float height, opacity;
  };
  // Opacity falls in a straight line, 0.6 * (1 - height / 4): height 2 gives 0.3 and 3.9 gives
  // 0.015. Above 4 it stays at 0 and no draw is made.
  for (const Case& c : {Case{0, 0.6f}, Case{2, 0.3f}, Case{3.9f, 0.015f}, Case{4.5f, 0}}) {
    go.transform().SetPosition({0, c.height, 6});
    EXPECT_NEAR(shadow.currentOpacity(), c.opacity, 1e-4f) << c.height;
    const CameraPass& p = Pass();
    EXPECT_EQ(p.transparent.size(), c.opacity > 0 ? 1u : 0u) << c.height;
    // The patch lies on the ground whatever the height.
    if (!p.transparent.empty()) {
      // Column 3 of a glm matrix is the translation, so this is the patch's own height and not the
      // ball's.
      EXPECT_NEAR(p.transparent[0].model[3].y, 0.01f, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace engine
