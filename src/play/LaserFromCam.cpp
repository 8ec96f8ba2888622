/*
 * Moves the target object to the point under the pointer when the button is released, checked in
 * the physics step.
 */
#include "play/LaserFromCam.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace freekick {

void LaserFromCam::Awake() {
  instance = this;
}

void LaserFromCam::OnDestroy() {
  // Clears the pointer only if it is still this object's, so a newer instance keeps its place.
  if (instance == this) instance = nullptr;
}

void LaserFromCam::FixedUpdate() {
  if (!cam || !target || !engine::Input::GetMouseButtonUp(0)) return;
  engine::RaycastHit found;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), found, INFINITY,
                                mask)) {
    return;
  }
  hit = found;
  target->transform().SetPosition(hit.point);
}

}  // namespace freekick
