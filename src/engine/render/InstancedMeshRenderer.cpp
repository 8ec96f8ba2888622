/*
 * Widens the box around the copies' origins by the mesh's reach and the motion, then hands it to
 * the collector in object space or to callers in world space.
 */
#include "engine/render/InstancedMeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawCollector.h"

namespace engine {

Bounds InstancedMeshRenderer::LocalBounds() const {
  Bounds b = instances_->bounds();
  const float scale = instances_->maxScale();
  // A copy may turn any way about y, so its reach sideways is the mesh's farthest corner in x and z.
  const Bounds& m = mesh_->bounds();
  const Vector3 lo = m.min(), hi = m.max();
  // A mesh reaching 3 in x and 4 in z gets hypot(3, 4) = 5, enough at any yaw.
  const float across =
      std::hypot(std::max(std::fabs(lo.x), std::fabs(hi.x)), std::max(std::fabs(lo.z), std::fabs(hi.z)));
  const float up = std::max(std::fabs(lo.y), std::fabs(hi.y));
  const float lean = std::fabs(motion_.sway) * up * scale;
  // Lift moves a copy by the same amount whatever its scale, while reach grows with it.
  const float rise = std::fabs(motion_.lift) + std::fabs(motion_.reach) * scale;
  b.extents += Vector3{across * scale + lean, up * scale + rise, across * scale + lean};
  return b;
}

Bounds InstancedMeshRenderer::bounds() const {
  // LocalBounds dereferences both pointers unchecked, so its callers test them first.
  if (!mesh_ || !instances_ || instances_->size() == 0) return {transform().position(), {0, 0, 0}};
  return LocalBounds().Transformed(transform().localToWorldMatrix());
}

void InstancedMeshRenderer::Collect(DrawCollector& out) {
  if (!mesh_ || !material() || !instances_ || instances_->size() == 0) return;
  out.AddInstanced(mesh_, material(), instances_, motion_, LocalBounds(), transform().localToWorldMatrix());
}

}  // namespace engine
