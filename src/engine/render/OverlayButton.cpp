/*
 * Follows one press across frames and reports a tap on release.
 */
#include "engine/render/OverlayButton.h"

#include "engine/platform/Input.h"

namespace engine {

bool OverlayButton::Update(const Rect& r) {
  const Vector3 p3 = Input::mousePosition();
  const Vector2 p{p3.x, p3.y};
  if (Input::GetMouseButtonDown(0)) armed_ = r.Contains(p);
  // Sliding off clears held_ but not armed_, so sliding back can still complete the tap.
  held_ = armed_ && Input::GetMouseButton(0) && r.Contains(p);
  if (!Input::GetMouseButtonUp(0)) return false;
  const bool tapped = armed_ && r.Contains(p);
  armed_ = false;
  held_ = false;
  return tapped;
}

}  // namespace engine
