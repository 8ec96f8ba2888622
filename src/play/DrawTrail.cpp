/*
 * Moves its object to the pointer's world position in each frame the button is held, and empties
 * the stored path when it is up or there is no camera. An unassigned camera falls back to the main
 * one.
 */
#include "play/DrawTrail.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"

namespace freekick {

void DrawTrail::Awake() {
  trailRenderer = GetComponent<engine::TrailRenderer>();
  if (!thisCamera) thisCamera = engine::Camera::main();
}

void DrawTrail::Update() {
  if (!engine::Input::GetMouseButton(0) || !thisCamera) {
    linePoints.clear();
    lineCount = 0;
    return;
  }
  const engine::Vector3 screen = engine::Input::mousePosition();
  linePoints.push_back(thisCamera->ScreenToWorldPoint({screen.x, screen.y, thisCamera->nearClipPlane()}));
  // lineCount skips points already visited, so the object never jumps back to the start of the
  // path.
  for (size_t i = static_cast<size_t>(lineCount); i < linePoints.size(); ++i) {
    transform().SetPosition(linePoints[i]);
  }
  lineCount = static_cast<int>(linePoints.size());
}

}  // namespace freekick
