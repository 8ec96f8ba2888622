/*
 * Turns a list of points into camera-facing triangles in the collector's shared dynamic buffers.
 * Points gathered by AddStripPoint stay in `points_` until BeginStrip clears them. Draw gives each
 * point two vertices, one on either side, and joins neighbouring pairs into quads.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/render/ColorLerp.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Material.h"

namespace engine {

RibbonRenderer::RibbonRenderer() : RibbonRenderer(1, 1, Color::White(), Color::White()) {}

RibbonRenderer::RibbonRenderer(float startWidth, float endWidth, Color startColor, Color endColor)
    : startWidth_(startWidth), endWidth_(endWidth), startColor_(startColor), endColor_(endColor) {
  SetMaterial(Material::Transparent());
}

void RibbonRenderer::AddStripPoint(const Vector3& position, float t) {
  points_.push_back(
      {position, Mathf::LerpUnclamped(startWidth_, endWidth_, t), LerpColor(startColor_, endColor_, t)});
}

void RibbonRenderer::Draw(DrawCollector& out) {
  const size_t n = points_.size();
  // One point has no segment, and n - 1 below would divide by zero.
  if (n < 2 || !material()) return;
  // Both marks are read before anything is pushed, because they tell where this strip begins in
  // buffers that may already hold other geometry.
  const size_t firstIndex = out.dynamicIndexMark();
  const std::uint32_t base = out.dynamicBase();
  auto& verts = out.dynamicVertices();
  auto& idx = out.dynamicIndices();
  const CameraView& view = out.view();
  Vector3 lastSide = view.right;
  for (size_t i = 0; i < n; ++i) {
    const Vector3 p = points_[i].position;
    // The direction runs from the previous point to the next, so bends are averaged; an end point
    // uses its single neighbour.
    const Vector3 along = points_[std::min(i + 1, n - 1)].position - points_[i == 0 ? 0 : i - 1].position;
    const Vector3 toCamera = view.position - p;
    Vector3 side = glm::cross(along, toCamera);
    const float len = glm::length(side);
    // A segment pointing straight at the camera has no side of its own: keep the previous one.
    side = len > 1e-6f ? side / len : lastSide;
    lastSide = side;
    const Vector3 half = side * (points_[i].width * 0.5f);
    const float u = static_cast<float>(i) / static_cast<float>(n - 1);
    const Vector3 normal = SafeNormalize(toCamera);
    verts.push_back({p - half, normal, {u, 0}, points_[i].color});
    verts.push_back({p + half, normal, {u, 1}, points_[i].color});
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t a = base + 2 * i;
    // With base 10 and i 1, a is 12: triangles 12, 13, 15 and 12, 15, 14.
    idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  out.AddDynamic(material(), firstIndex, points_[n / 2].position);
}

}  // namespace engine
