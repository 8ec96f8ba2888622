#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ColorLerp.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Material.h"

namespace engine {

LineRenderer::LineRenderer() {
  SetMaterial(Material::Transparent());
}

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
  if (!material() || positions_.size() < 2) return;
  const size_t n = positions_.size();
  scratch_.resize(n);
  const Matrix4 toWorld = useWorldSpace_ ? Matrix4(1.0f) : transform().localToWorldMatrix();
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    scratch_[i] = {Vector3(toWorld * Vector4(positions_[i], 1.0f)),
                   Mathf::LerpUnclamped(startWidth_, endWidth_, t), LerpColor(startColor_, endColor_, t)};
  }
  Ribbon::Append(scratch_, *material(), out);
}

}  // namespace engine
