/*
 * Runs whole frames through GlRenderer against a GL that only keeps counters, so the tests can
 * check how much work a frame causes, though not what it looks like. Objects go into the fixture's
 * world, DrawFrame turns them and the queued 2D quads into GL calls, and the tallies are then read
 * back. The counters add up until ResetCounters, so each reading covers the frames drawn since the
 * last reset.
 */
#include <gtest/gtest.h>

#include "engine/TestWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGl.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// The GL renderer against a GL that only counts: no display needed.
class NullGlRendererTest : public testing_support::TestWorld {
 protected:
  static void SetUpTestSuite() { NullGl::Install(); }
  void SetUp() override {
    Screen::SetSize(540, 960);
    Make("Camera").AddComponent<Camera>();
  }
};

TEST_F(NullGlRendererTest, IssuesOneDrawPerVisibleDrawAndOverlayBatchAndClearsTheOverlay) {
  GlRenderer renderer;
  auto cube = MeshBuilder::Box();
  auto red = Material::Lit(Color::Red());
  auto glass = Material::Transparent({1, 1, 1, 0.5f});
  // Odd cubes are red and even ones glass, five of each. They all share one mesh, yet the expected
  // count is still one draw per cube.
  for (int i = 0; i < 10; ++i) {
    GameObject& go = Make("Cube");
    go.transform().SetPosition({static_cast<float>(i % 3), 0, 5.0f + static_cast<float>(i)});
    go.AddComponent<MeshRenderer>(cube, i % 2 ? red : glass);
  }
  Make("Behind").AddComponent<MeshRenderer>(cube, red).transform().SetPosition({0, 0, -5});
  Quad2D q;
  q.max = {10, 10};
  // Two quads with the same texture and scissor state merge into one batch, which is the 1 in the
  // expected 10 + 1.
  DrawList2D::Frame().AddQuad(q);
  DrawList2D::Frame().AddQuad(q);

  NullGl::ResetCounters();
  renderer.DrawFrame(540, 960);
  const RenderFrame& f = world.System<RenderSystem>().frame();
  EXPECT_EQ(f.drawCallCount(), 10u + 1u);
  EXPECT_EQ(NullGl::counters().drawCalls, 11u);
  EXPECT_EQ(renderer.lastDrawCalls(), 11u);
  EXPECT_TRUE(DrawList2D::Frame().quads().empty());
  // The mesh goes up once; a second frame sends only the per-frame data.
  const size_t first = NullGl::counters().bytesUploaded;
  // The first frame's upload size has to be read before this reset wipes it.
  NullGl::ResetCounters();
  renderer.DrawFrame(540, 960);
  EXPECT_LT(NullGl::counters().bytesUploaded, first);
  // One fewer than before: the first frame emptied the quad list, so no overlay batch is left.
  EXPECT_EQ(NullGl::counters().drawCalls, 10u);
}

TEST_F(NullGlRendererTest, CompilesTheInstancedProgramOnlyOnceCopiesAreDrawn) {
  GlRenderer renderer;
  Make("Cube").AddComponent<MeshRenderer>(MeshBuilder::Box(), Material::Lit(Color::Red())).transform().SetPosition(
      {0, 0, 5});
  NullGl::ResetCounters();
  renderer.DrawFrame(540, 960);
  EXPECT_NE(renderer.lastFrameNote().find("shader compiled"), std::string::npos);
  renderer.DrawFrame(540, 960);
  EXPECT_EQ(NullGl::counters().programsLinked, 1u);

  std::vector<MeshInstance> copies(3);
  for (size_t i = 0; i < copies.size(); ++i) copies[i].position = {static_cast<float>(i), 0, 6};
  Make("Copies").AddComponent<InstancedMeshRenderer>(MeshBuilder::Quad(1, 1), Material::Unlit(Color::White()),
                                                     InstanceBuffer::Create(copies));
  Frames(1);
  // From here the count leaves out the program linked for the plain cube, so the 1 expected below
  // is the instanced one alone.
  NullGl::ResetCounters();
  renderer.DrawFrame(540, 960);
  EXPECT_NE(renderer.lastFrameNote().find("shader compiled"), std::string::npos);
  Frames(1);
  renderer.DrawFrame(540, 960);
  EXPECT_EQ(renderer.lastFrameNote().find("compiled"), std::string::npos);
  EXPECT_EQ(NullGl::counters().programsLinked, 1u);
  // One instanced draw in each of the two frames, whatever the number of copies; the three quads
  // don't add draws of their own.
  EXPECT_EQ(NullGl::counters().instancedDrawCalls, 2u);
}

}  // namespace
}  // namespace engine
