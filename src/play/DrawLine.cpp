/*
 * Collects one world point per frame while the pointer is held and passes the points to a line
 * renderer. lineCount remembers how many were already sent, so each update writes only the new
 * ones.
 */
#include "play/DrawLine.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace freekick {

void DrawLine::Awake() {
  lineRenderer = GetComponent<engine::LineRenderer>();
}

void DrawLine::Update() {
  // At release nothing is added after the clearing, so UpdateLine sets a position count of 0 and
  // the line disappears.
  if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0)) {
    linePoints.clear();
    lineCount = 0;
    UpdateLine();
  }
  if (engine::Input::GetMouseButton(0) && thisCamera) {
    const engine::Vector3 screen = engine::Input::mousePosition();
    linePoints.push_back(
        thisCamera->ScreenToWorldPoint({screen.x, screen.y, thisCamera->nearClipPlane() + zDistance}));
    UpdateLine();
  }
}

void DrawLine::UpdateLine() {
  if (!lineRenderer) return;
  lineRenderer->SetStartWidth(startWidth);
  lineRenderer->SetEndWidth(endWidth);
  lineRenderer->SetPositionCount(static_cast<int>(linePoints.size()));
  // With five points and lineCount 4, only index 4 is written.
  for (size_t i = static_cast<size_t>(lineCount); i < linePoints.size(); ++i) {
    lineRenderer->SetPosition(static_cast<int>(i), linePoints[i]);
  }
  lineCount = static_cast<int>(linePoints.size());
}

}  // namespace freekick
