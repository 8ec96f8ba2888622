#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/FramePresenter.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// The GL ES 3.0 forward renderer (also desktop GL 3.3 core, with the same shaders). Each frame it
// has the current world's RenderSystem build the frame, draws the camera passes and then the
// overlay of DrawList2D::Frame(), which it clears. GL objects for meshes and textures are made on
// first use and follow their versions.
class GlRenderer : public FramePresenter {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void DrawFrame(int drawableWidth, int drawableHeight) override;
  std::string lastFrameNote() const override;

  // Draws issued in the last frame (mesh, dynamic and overlay draws).
  size_t lastDrawCalls() const { return lastDrawCalls_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  RenderFrame emptyFrame_;
  size_t lastDrawCalls_ = 0;
  double buildMs_ = 0;  // CPU time of the last frame's building and of its GL calls
  double glMs_ = 0;
  int shadersBuilt_ = 0;
};

}  // namespace engine
