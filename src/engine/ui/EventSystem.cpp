/*
 * Turns the mouse state into pointer events on UI controls. Animate polls the input and calls
 * Press, Move and Release, which share the held flag, the event data and two targets: the control
 * taking the press and the one taking drags. Both are picked at the press and kept until release
 * or cancel, except that a drag by another control drops the pressed one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

EventSystem* EventSystem::current() {
  World* w = World::Current();
  return w ? &w->System<EventSystem>() : nullptr;
}

// A handler may destroy controls, so the life token is tested before the component is touched.
bool EventSystem::Target::live() const {
  return component && !life.expired() && component->isActiveAndEnabled();
}

// Climbs from the hit object to the nearest active handler of the wanted kind, so one press can
// find a button for the click and an enclosing control for the drag.
EventSystem::Target EventSystem::HandlerFor(GameObject* hit, bool drags) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* handler = dynamic_cast<PointerHandler*>(c.get());
      if (!handler || !c->isActiveAndEnabled()) continue;
      if (drags ? handler->receivesDrags() : handler->receivesClicks()) {
        return {c.get(), handler, c->lifeToken()};
      }
    }
  }
  return {};
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vector2 pixel) {
  std::vector<Hit> hits;
  world_.System<UISystem>().Walk([&](const UiNode& node) {
    if (!node.graphic || !node.graphic->raycastTarget() || !node.blocksRaycasts) return;
    if (node.Hits(pixel)) hits.push_back({node.gameObject, node.graphic});
  });
  // The walk meets nodes in drawing order; reversed, the last drawn comes first.
  return {hits.rbegin(), hits.rend()};
}

GameObject* EventSystem::Raycast(Vector2 pixel) {
  const auto hits = RaycastAll(pixel);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject() {
  const Vector3 p = Input::mousePosition();
  return Raycast({p.x, p.y}) != nullptr;
}

GameObject* EventSystem::pressedObject() const {
  return press_ ? &press_.component->gameObject() : nullptr;
}

void EventSystem::SetEnabled(bool value) {
  if (value == enabled_) return;
  if (!value) Cancel();
  enabled_ = value;
}

void EventSystem::Animate(double) {
  if (!enabled_) return;
  const Vector3 p = Input::mousePosition();
  const Vector2 pixel{p.x, p.y};
  if (Input::GetMouseButtonDown()) {
    Press(pixel);
  } else if (Input::GetMouseButton() && held_) {
    Move(pixel);
  }
  // Not an else branch: a press and release within one frame run both, so a quick tap still
  // clicks.
  if (Input::GetMouseButtonUp() && held_) Release(pixel);
}

void EventSystem::Press(Vector2 pixel) {
  GameObject* hit = Raycast(pixel);
  held_ = true;
  data_ = {};
  data_.position = data_.pressPosition = pixel;
  press_ = HandlerFor(hit, false);
  drag_ = HandlerFor(hit, true);
  eligibleForClick_ = true;
  if (drag_) drag_.handler->OnInitializePotentialDrag(data_);
  if (press_) press_.handler->OnPointerDown(data_);
}

void EventSystem::Move(Vector2 pixel) {
  data_.delta = pixel - data_.position;
  data_.position = pixel;
  if (!drag_) return;
  // Measured straight from the press point: with the default threshold, 9 pixels away is no drag
  // yet and 10 is.
  if (!data_.dragging && glm::length(pixel - data_.pressPosition) >= dragThreshold_) {
    data_.dragging = true;
    drag_.handler->OnBeginDrag(data_);
    // A drag taken by another control than the pressed one ends the press without a click.
    if (press_ && !(press_ == drag_)) {
      press_.handler->OnPointerUp(data_);
      press_ = {};
      eligibleForClick_ = false;
    }
  }
  if (data_.dragging && drag_) drag_.handler->OnDrag(data_);
}

void EventSystem::Release(Vector2 pixel) {
  data_.delta = pixel - data_.position;
  data_.position = pixel;
  held_ = false;
  if (press_) {
    press_.handler->OnPointerUp(data_);
    // Looked up after OnPointerUp, so a control switched off by that handler gets no click. One
    // that took both the press and the drag can still be clicked here.
    const Target over = HandlerFor(Raycast(pixel), false);
    if (eligibleForClick_ && over && over == press_) press_.handler->OnPointerClick(data_);
  }
  if (data_.dragging && drag_) drag_.handler->OnEndDrag(data_);
  press_ = drag_ = {};
  data_.dragging = false;
}

void EventSystem::Cancel() {
  if (press_) press_.handler->OnPointerUp(data_);
  if (data_.dragging && drag_) drag_.handler->OnEndDrag(data_);
  press_ = drag_ = {};
  data_.dragging = false;
  held_ = false;
}

}  // namespace engine
