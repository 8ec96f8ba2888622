#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace engine {

// A camera-facing line through a list of points; width and colour run from the start values at
// the first point to the end values at the last.
class LineRenderer : public Renderer {
 public:
  LineRenderer();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // An index outside the points is ignored with a log line.
  void SetPosition(int index, const Vector3& position);
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }
  // Points are in world space, or else in the object's own space.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }

  void Collect(DrawCollector& out) override;

 private:
  std::vector<Vector3> positions_;
  std::vector<RibbonPoint> scratch_;
  float startWidth_ = 1;
  float endWidth_ = 1;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  bool useWorldSpace_ = true;
};

}  // namespace engine
