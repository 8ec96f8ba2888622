#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Component;
class GameObject;
class Graphic;
class World;

// Routes the primary pointer (engine::Input) to the UI: each frame, after Update and the animators
// (Animate, order 100), a press goes to the top-most raycast target under the pointer, a release over
// the same control clicks it, and a move past the drag threshold starts a drag. Raycast targets are
// live graphics with raycastTarget on, on an element the pointer is over and inside its masks, not
// under a canvas group that lets the pointer through; the last drawn is on top. Switched off, it
// ignores the pointer and cancels a press in progress (no click).
class EventSystem : public WorldSystem {
 public:
  struct Hit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
  };

  explicit EventSystem(World& world) : world_(world) {}
  // The current world's event system, created on first use; nullptr without a world.
  static EventSystem* current();

  int order() const override { return 100; }
  void Animate(double dt) override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Pixels the pointer must move from the press before a drag starts.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Raycast targets under a pixel, top-most first.
  std::vector<Hit> RaycastAll(Vector2 pixel);
  GameObject* Raycast(Vector2 pixel);
  // Whether the pointer is over a UI raycast target now.
  bool IsPointerOverGameObject();
  // The control holding the current press, if any.
  GameObject* pressedObject() const;

 private:
  struct Target {
    Component* component = nullptr;
    PointerHandler* handler = nullptr;
    Object::LifeToken life;
    bool live() const;
    explicit operator bool() const { return live(); }
    bool operator==(const Target& other) const { return component == other.component; }
  };
  static Target HandlerFor(GameObject* hit, bool drags);

  void Press(Vector2 pixel);
  void Move(Vector2 pixel);
  void Release(Vector2 pixel);
  void Cancel();

  World& world_;
  bool enabled_ = true;
  float dragThreshold_ = 10;
  bool held_ = false;
  PointerEventData data_;
  Target press_;
  Target drag_;
  bool eligibleForClick_ = false;
};

}  // namespace engine
