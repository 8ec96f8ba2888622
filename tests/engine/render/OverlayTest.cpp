#include <gtest/gtest.h>

#include "engine/TestWorld.h"
#include "engine/platform/Input.h"
#include "engine/render/OverlayBatcher.h"
#include "engine/render/OverlayButton.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Quad2D At(float x, const Texture* t = nullptr, bool clipped = false) {
  Quad2D q;
  q.min = {x, 0};
  q.max = {x + 10, 10};
  q.texture = t;
  q.clipped = clipped;
  q.clip = {0, 0, 100, 100};
  return q;
}

TEST(OverlayBatcher, RunsOfOneTextureAndScissorKeepTheirOrder) {
  auto a = Texture::White();
  auto b = Texture::FromPixels(1, 1, {0, 0, 0, 255});
  DrawList2D list;
  for (const Quad2D& q :
       {At(0), At(10), At(20, a.get()), At(30, a.get()), At(40, a.get(), true), At(50), At(60)}) {
    list.AddQuad(q);
  }
  Quad2D empty = At(70);
  empty.max.x = empty.min.x;
  list.AddQuad(empty);
  Quad2D invisible = At(80);
  invisible.color.a = 0;
  list.AddQuad(invisible);

  RenderFrame f;
  OverlayBatcher::Build(list, f);
  ASSERT_EQ(f.overlayBatches.size(), 4u);
  const std::uint32_t counts[] = {12, 12, 6, 12};
  const Texture* textures[] = {nullptr, a.get(), a.get(), nullptr};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(f.overlayBatches[i].indexCount, counts[i]) << i;
    EXPECT_EQ(f.overlayBatches[i].texture, textures[i]) << i;
  }
  EXPECT_TRUE(f.overlayBatches[2].clipped);
  EXPECT_EQ(f.overlayVertices.size(), 7u * 4);
  // Corners in order bottom left, bottom right, top right, top left, with their texture coordinates.
  EXPECT_EQ(f.overlayVertices[2].position, Vector3(10, 10, 0));
  EXPECT_EQ(f.overlayVertices[2].uv, Vector2(1, 1));
}

TEST(DrawList2D, TheFrameListStartsAfreshWithEachFrameOfTheWorld) {
  World world;
  world.Step(1.0 / 60);
  DrawList2D::Frame().AddQuad(At(0));
  EXPECT_EQ(DrawList2D::Frame().quads().size(), 1u) << "kept through the frame it was drawn in";
  world.Step(1.0 / 60);
  EXPECT_TRUE(DrawList2D::Frame().quads().empty());
}

class OverlayButtonTest : public testing_support::TestWorld {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // Feeds a press at `down` and a release at `up`, one frame each, and counts taps.
  int Tap(Vector2 down, Vector2 up) {
    Input::FeedPointer(true, down);
    Input::FeedPointer(false, up);
    int taps = 0;
    for (int i = 0; i < 2; ++i) {
      Input::BeginFrame();
      taps += button.Update(rect) ? 1 : 0;
    }
    return taps;
  }
  OverlayButton button;
  Rect rect{100, 100, 200, 80};
};

TEST_F(OverlayButtonTest, ATapInsideClicksAndATapBesideOrADragOffDoesNot) {
  EXPECT_EQ(Tap({150, 120}, {160, 130}), 1);
  EXPECT_EQ(Tap({90, 120}, {90, 120}), 0) << "beside";
  EXPECT_EQ(Tap({150, 120}, {400, 120}), 0) << "dragged off before release";
  EXPECT_EQ(Tap({400, 120}, {150, 120}), 0) << "pressed outside, released inside";
}

TEST(OverlayPainter, TextShrinksToFitItsBoxAndStaysInside) {
  DrawList2D list;
  OverlayPainter p(list);
  const Rect box{10, 20, 100, 40};
  p.Text(box, "A LONG LINE OF TEXT THAT DOES NOT FIT", 30, Color::White());
  ASSERT_FALSE(list.quads().empty());
  for (const Quad2D& q : list.quads()) {
    EXPECT_GE(q.min.x, box.x - 1e-3f);
    EXPECT_LE(q.max.x, box.x + box.width + 1e-3f);
    EXPECT_GE(q.min.y, box.y - 1e-3f);
    EXPECT_LE(q.max.y, box.y + box.height + 1e-3f);
  }
  list.Clear();
  p.PushClip({0, 0, 50, 50});
  p.Fill({0, 0, 10, 10}, Color::Red());
  p.PopClip();
  p.Fill({0, 0, 10, 10}, Color::Red());
  ASSERT_EQ(list.quads().size(), 2u);
  EXPECT_TRUE(list.quads()[0].clipped);
  EXPECT_FALSE(list.quads()[1].clipped);
}

}  // namespace
}  // namespace engine
