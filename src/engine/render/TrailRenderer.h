#pragma once

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace engine {

// A fading strip behind a moving object. Each frame (after LateUpdate of the game code) the
// object's position is added once it has moved minVertexDistance from the last point; points older
// than `time` seconds of game time drop off the tail. Start values are at the head (the object).
class TrailRenderer : public Renderer {
 public:
  TrailRenderer();

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }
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
  struct Point {
    Vector3 position;
    double born;
  };
  void DropExpired(double now);

  std::deque<Point> points_;
  std::vector<RibbonPoint> scratch_;
  float time_ = 1.0f;
  float minVertexDistance_ = 0.1f;
  float startWidth_ = 0.2f;
  float endWidth_ = 0.0f;
  Color startColor_ = Color::White();
  Color endColor_{1, 1, 1, 0};
  bool emitting_ = true;
};

}  // namespace engine
