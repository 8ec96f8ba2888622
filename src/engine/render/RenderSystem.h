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
// backend draws. While a backend is attached the 3D part is built in the render phase (after
// LateUpdate, before the UI and the immediate pass) and the overlay when the backend presents;
// headless runs build nothing, so they draw nothing and pay nothing, while every component keeps
// its state.
class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world) : world_(world) {}
  int order() const override { return 50; }
  void Render() override;

  // Backends that draw frames (the GL renderer) hold one of these while they live.
  static void AttachPresenter();
  static void DetachPresenter();
  static bool presenting();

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

  // Collects what every live camera sees on a surface of the given size.
  const RenderFrame& BuildFrame(int width, int height);
  // Adds the overlay's quads to the frame.
  const RenderFrame& BuildOverlay(const DrawList2D& overlay);
  const RenderFrame& frame() const { return frame_; }
  // The world frame the 3D part was last built in (-1: never).
  std::int64_t builtInFrame() const { return builtInFrame_; }

  World& world() const { return world_; }

  // A held frame shows the last picture again: the textures it draws stay alive until a frame runs.
  void Hold() override;

 private:
  void BuildPass(const Camera& camera, CameraPass& pass);

  World& world_;
  std::vector<Renderer*> renderers_;
  mutable std::vector<Camera*> cameras_;
  mutable bool camerasSorted_ = true;
  std::vector<Light*> lights_;
  RenderFrame frame_;
  std::int64_t builtInFrame_ = -1;
  std::vector<std::shared_ptr<const Texture>> held_;
};

}  // namespace engine
