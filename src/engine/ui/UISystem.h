#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/UiNode.h"

namespace engine {

class Canvas;
class World;

// Lays out and draws the screen canvases. In Render (order 100, after the 3D renderer's preparation)
// it fills DrawList2D::Frame() with every canvas's graphics in hierarchy order, canvases by sorting
// order, while a presenter is attached (RenderSystem::presenting). Headless frames skip the filling;
// layout and hits are computed when asked (Walk, Find, the event system's raycasts), so they hold
// with or without a window.
class UISystem : public WorldSystem {
 public:
  using Visitor = std::function<void(const UiNode&)>;

  explicit UISystem(World&) {}
  // The current world's UI system, created on first use; nullptr without a world.
  static UISystem* current();

  int order() const override { return 100; }
  void Render() override;
  // Lays out and bakes every graphic a frame would draw, a checkpoint after each, so a staged scene's
  // first frame finds its texts ready; the graphics of hidden parts are prepared too (Graphic::Prepare).
  void WarmUp() override;

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Root canvases in drawing order, lowest first.
  std::vector<Canvas*> canvases() const;

  // Visits every element that is active in hierarchy on every root canvas, in drawing order (later
  // elements are drawn over earlier ones). Canvases are fitted to the screen first.
  void Walk(const Visitor& visit);
  // The element as the walk sees it; nothing when it is not on a canvas or not active.
  std::optional<UiNode> Find(const GameObject& object);
  // Adds the canvases' quads to `list`; Render does this into the frame's list. `between` runs after
  // each graphic. Scroll view content culled far outside its view is left out (the walk and Find
  // still see it).
  void Populate(DrawList2D& list, const std::function<void()>& between = {});

 private:
  // Walk, and with `hiddenVisit` the inactive parts too, which go to it. A drawing walk leaves out
  // what scroll views culled.
  void WalkCanvases(const Visitor& visit, const Visitor* hiddenVisit, bool drawing);

  std::vector<Canvas*> canvases_;
};

}  // namespace engine
