#pragma once

#include <deque>
#include <vector>

#include "engine/render/RibbonRenderer.h"

namespace engine {

// A fading strip behind a moving object. Each frame (after LateUpdate of the game code) the
// object's position is added once it has moved minVertexDistance from the last point; points older
// than `time` seconds of game time drop off the tail. Start values are at the head (the object).
class TrailRenderer : public RibbonRenderer {
 public:
  TrailRenderer();

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  // While false no point is added; the points already there still age and drop.
  bool emitting() const { return emitting_; }
  void SetEmitting(bool v) { emitting_ = v; }

  // A point now, wherever the object is (several moves in one frame each leave a point this way).
  void AddPosition(const Vector3& position);
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  void OnEnable() override;
  void LateUpdate() override;
  void Collect(DrawCollector& out) override;

 private:
  struct Sample {
    Vector3 position;
    double born;
  };
  void DropExpired(double now);

  std::deque<Sample> points_;
  float time_ = 1.0f;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
};

}  // namespace engine
