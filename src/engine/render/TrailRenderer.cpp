#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// A thin white streak that fades out, until told otherwise.
TrailRenderer::TrailRenderer() : RibbonRenderer(0.2f, 0.0f, Color::White(), {1, 1, 1, 0}) {}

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
  if (time_ <= 0) return;
  const double now = Time::timeAsDouble();
  BeginStrip();
  // Tail to head; the head follows the object between recorded points.
  if (emitting_ && !points_.empty()) AddStripPoint(transform().position(), 0);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    AddStripPoint(it->position, Mathf::Clamp01(static_cast<float>((now - it->born) / time_)));
  }
  Draw(out);
}

}  // namespace engine
