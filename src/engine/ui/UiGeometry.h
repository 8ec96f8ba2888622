#pragma once

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList2D.h"

namespace engine::ui_geometry {

// Translation * rotation * scale, written out: the UI walk makes one per element every frame.
inline Matrix4 LocalMatrix(const Transform& t) {
  Matrix4 m = glm::mat4_cast(t.localRotation());
  const Vector3 scale = t.localScale();
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(t.localPosition(), 1.0f);
  return m;
}

// Bounds of a rect under an affine map (the UI's matrices have no projection): the centre moves, and
// the half extents spread along the absolute columns.
inline Rect Bounds(const Matrix4& m, const Rect& r) {
  const Vector4 centre = m * Vector4(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0, 1);
  const float hx = std::abs(r.width) * 0.5f, hy = std::abs(r.height) * 0.5f;
  const float ex = std::abs(m[0][0]) * hx + std::abs(m[1][0]) * hy;
  const float ey = std::abs(m[0][1]) * hx + std::abs(m[1][1]) * hy;
  return {centre.x - ex, centre.y - ey, 2 * ex, 2 * ey};
}

}  // namespace engine::ui_geometry
