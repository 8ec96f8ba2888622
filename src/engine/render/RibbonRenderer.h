#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// The common part of lines and trails: a strip through points that turns its flat side toward the
// camera, its width and colour running from the start values to the end values along it. Texture u
// runs 0..1 along the strip, v across it. Starts with a plain transparent white material.
class RibbonRenderer : public Renderer {
 public:
  RibbonRenderer();

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }

 protected:
  RibbonRenderer(float startWidth, float endWidth, Color startColor, Color endColor);

  // Starts the strip for this frame; then AddStripPoint for each point, from the start end, then Draw.
  void BeginStrip() { points_.clear(); }
  // `t` 0 takes the start values, 1 the end values.
  void AddStripPoint(const Vector3& position, float t);
  void Draw(DrawCollector& out);

 private:
  struct StripPoint {
    Vector3 position;
    float width;
    Color color;
  };
  std::vector<StripPoint> points_;
  float startWidth_;
  float endWidth_;
  Color startColor_;
  Color endColor_;
};

}  // namespace engine
