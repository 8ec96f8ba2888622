/*
 * Stores the points and, on Collect, feeds them in order and in world space to the ribbon's strip.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<size_t>(std::max(0, count)));
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {0, 0, 0};
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warningf("LineRenderer \"{}\": position {} outside its {} points", name(), index, positionCount());
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::Collect(DrawCollector& out) {
  const size_t n = positions_.size();
  // A single point makes no line, and n - 1 would be a zero divisor below.
  if (n < 2) return;
  const Matrix4 toWorld = useWorldSpace_ ? Matrix4(1.0f) : transform().localToWorldMatrix();
  BeginStrip();
  for (size_t i = 0; i < n; ++i) {
    // The fraction follows the index, not the length: the middle one of three points gets 0.5
    // wherever it lies.
    AddStripPoint(Vector3(toWorld * Vector4(positions_[i], 1.0f)),
                  static_cast<float>(i) / static_cast<float>(n - 1));
  }
  Draw(out);
}

}  // namespace engine
