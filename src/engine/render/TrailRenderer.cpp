#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ColorLerp.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Material.h"

namespace engine {

TrailRenderer::TrailRenderer() {
  SetMaterial(Material::Transparent());
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  // A trail switched back on starts from where the object is, not from where it was left.
  points_.clear();
}

void TrailRenderer::AddPosition(const Vector3& position) {
  points_.push_back({position, Time::timeAsDouble()});
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {0, 0, 0};
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::DropExpired(double now) {
  while (!points_.empty() && now - points_.front().born > time_) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  DropExpired(now);
  if (!emitting_) return;
  const Vector3 p = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance_) AddPosition(p);
}

void TrailRenderer::Collect(DrawCollector& out) {
  if (!material() || time_ <= 0) return;
  const double now = Time::timeAsDouble();
  scratch_.clear();
  // Tail to head; the head follows the object between recorded points.
  for (const Point& p : points_) {
    const float age = Mathf::Clamp01(static_cast<float>((now - p.born) / time_));
    scratch_.push_back({p.position, Mathf::LerpUnclamped(startWidth_, endWidth_, age),
                        LerpColor(startColor_, endColor_, age)});
  }
  if (emitting_ && !points_.empty()) scratch_.push_back({transform().position(), startWidth_, startColor_});
  Ribbon::Append(scratch_, *material(), out);
}

}  // namespace engine
