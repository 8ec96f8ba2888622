/*
 * Flies a ball along a curve for 1.3 seconds, rests it at the start for 0.7 and repeats. FillPath
 * samples the same ArcPoint, so a drawn path matches the flight.
 */
#include "scenes/DemoBallFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace freekick {
namespace {
constexpr float kFlight = 1.3f;
constexpr float kRest = 0.7f;
constexpr int kPathPoints = 24;
}  // namespace

engine::Vector3 DemoBallFlight::ArcPoint(const engine::Vector3& from, const engine::Vector3& to, float t) {
  // A quadratic curve bowed out to the side and up, as a bent shot flies.
  const engine::Vector3 mid = (from + to) * 0.5f;
  // From x 0 to x 2 the control point lies at 1 - 1.8 = -0.8, and the curve passes x 0.1 halfway,
  // 1.1 above the midpoint.
  const engine::Vector3 control = mid + engine::Vector3{-(to.x - from.x) * 0.9f, 2.2f, 0};
  const float u = 1 - t;
  return from * (u * u) + control * (2 * u * t) + to * (t * t);
}

void DemoBallFlight::FillPath(engine::LineRenderer& line, const engine::Vector3& from,
                              const engine::Vector3& to) {
  line.SetPositionCount(kPathPoints);
  for (int i = 0; i < kPathPoints; ++i) {
    line.SetPosition(i, ArcPoint(from, to, static_cast<float>(i) / (kPathPoints - 1)));
  }
}

void DemoBallFlight::Update() {
  clock_ += engine::Time::deltaTime();
  if (clock_ >= kFlight + kRest) clock_ = 0;
  auto* trail = GetComponent<engine::TrailRenderer>();
  const bool flying = clock_ < kFlight;
  if (trail && trail->emitting() != flying) {
    // The old tail goes before a new flight, and emission stops before the jump back, so no streak
    // crosses the scene.
    if (flying) trail->Clear();
    trail->SetEmitting(flying);
  }
  transform().SetPosition(flying ? ArcPoint(from_, to_, clock_ / kFlight) : from_);
  transform().Rotate({engine::Time::deltaTime() * 720, 0, 0});
}

}  // namespace freekick
