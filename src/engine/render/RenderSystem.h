#pragma once

#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Camera;
class DrawList2D;
class Light;
class Renderer;
class World;

// The world's registry of live renderers, cameras and lights, and the builder of the frame a
// backend draws. Building happens when a backend asks for it, after the world's frame (so the
// immediate pass and end-of-frame work are in); headless runs never ask, so they draw nothing and
// pay nothing, while every component keeps its state.
class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world) : world_(world) {}
  int order() const override { return 50; }

  void Add(Renderer& r);
  void Remove(Renderer& r);
  void Add(Camera& c);
  void Remove(Camera& c);
  void Add(Light& l);
  void Remove(Light& l);

  const std::vector<Renderer*>& renderers() const { return renderers_; }
  // In the order they draw (rising depth, then the order they were enabled).
  const std::vector<Camera*>& cameras() const;
  // The light of the scene: the first enabled, nullptr when none.
  Light* light() const { return lights_.empty() ? nullptr : lights_.front(); }

  // Collects what every live camera sees on a surface of the given size, and the overlay.
  const RenderFrame& BuildFrame(int width, int height, const DrawList2D& overlay);
  const RenderFrame& frame() const { return frame_; }

  World& world() const { return world_; }

 private:
  void BuildPass(const Camera& camera, CameraPass& pass);

  World& world_;
  std::vector<Renderer*> renderers_;
  mutable std::vector<Camera*> cameras_;
  mutable bool camerasSorted_ = true;
  std::vector<Light*> lights_;
  RenderFrame frame_;
};

}  // namespace engine
