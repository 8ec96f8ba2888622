/*
 * Builds a camera-facing strip through a list of points, two vertices per point and two triangles
 * per segment, and submits it as one dynamic draw.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/DrawCollector.h"

namespace engine {

void Ribbon::Append(const std::vector<RibbonPoint>& points, const Material& material, DrawCollector& out) {
  const size_t n = points.size();
  if (n < 2) return;
  const size_t firstIndex = out.dynamicIndexMark();
  const std::uint32_t base = out.dynamicBase();
  auto& verts = out.dynamicVertices();
  auto& idx = out.dynamicIndices();
  const CameraView& view = out.view();
  Vector3 lastSide = view.right;
  for (size_t i = 0; i < n; ++i) {
    const Vector3 p = points[i].position;
    // Neighbours on both sides give the direction, which smooths the bends; the end points use
    // their single neighbour.
    const Vector3 along = points[std::min(i + 1, n - 1)].position - points[i == 0 ? 0 : i - 1].position;
    const Vector3 toCamera = view.position - p;
    Vector3 side = glm::cross(along, toCamera);
    const float len = glm::length(side);
    // A segment pointing straight at the camera has no side of its own: keep the previous one.
    side = len > 1e-6f ? side / len : lastSide;
    lastSide = side;
    const Vector3 half = side * (points[i].width * 0.5f);
    // Runs from 0 to 1 by point index, not by distance; the early return keeps n - 1 above zero.
    const float u = static_cast<float>(i) / static_cast<float>(n - 1);
    const Vector3 normal = SafeNormalize(toCamera);
    verts.push_back({p - half, normal, {u, 0}, points[i].color});
    verts.push_back({p + half, normal, {u, 1}, points[i].color});
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t a = base + 2 * i;
    // With base 10, the first segment is 10, 11, 13 and 10, 13, 12.
    idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  out.AddDynamic(material, firstIndex, points[n / 2].position);
}

}  // namespace engine
