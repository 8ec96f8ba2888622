#pragma once

#include <vector>

#include "engine/render/RibbonRenderer.h"

namespace engine {

// A camera-facing line through a list of points; width and colour run from the start values at
// the first point to the end values at the last.
class LineRenderer : public RibbonRenderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // An index outside the points is ignored with a log line.
  void SetPosition(int index, const Vector3& position);
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  // Points are in world space, or else in the object's own space.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }

  void Collect(DrawCollector& out) override;

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
};

}  // namespace engine
