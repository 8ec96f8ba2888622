#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A soft dark patch on the ground under the object, growing fainter and wider as the object rises
// and gone above fadeHeight.
class BlobShadow : public Renderer {
 public:
  BlobShadow();

  float size() const { return size_; }  // diameter when the object touches the ground
  void SetSize(float d) { size_ = d; }
  float groundHeight() const { return groundHeight_; }
  void SetGroundHeight(float y) { groundHeight_ = y; }
  float fadeHeight() const { return fadeHeight_; }
  void SetFadeHeight(float h) { fadeHeight_ = h; }
  float opacity() const { return opacity_; }
  void SetOpacity(float a) { opacity_ = a; }

  // The patch's opacity for the object's present height (0 when it is not drawn).
  float currentOpacity() const;

  void Collect(DrawCollector& out) override;

 private:
  float size_ = 0.5f;
  float groundHeight_ = 0.0f;
  float fadeHeight_ = 4.0f;
  float opacity_ = 0.55f;
};

}  // namespace engine
