/*
 * Checks how queued 2D quads become overlay batches, and how long the queue lives. The batcher
 * walks a DrawList2D in order and fills a RenderFrame with shared vertices plus one batch per run
 * of equal state. The frame's own list is emptied when the world steps.
 */
#include <gtest/gtest.h>

#include "engine/TestWorld.h"
#include "engine/render/OverlayBatcher.h"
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
  // A quad without width and one with zero alpha must leave no trace: neither adds a batch or
  // vertices.
  Quad2D empty = At(70);
  empty.max.x = empty.min.x;
  list.AddQuad(empty);
  Quad2D invisible = At(80);
  invisible.color.a = 0;
  list.AddQuad(invisible);

  RenderFrame f;
  OverlayBatcher::Build(list, f);
  ASSERT_EQ(f.overlayBatches.size(), 4u);
  // Six indices a quad, in runs of 2, 2, 1 and 2. The last two quads match the first two but stay
  // apart, since joining them would change what covers what.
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

}  // namespace
}  // namespace engine
