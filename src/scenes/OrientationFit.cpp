/*
 * Chooses the canvas's reference resolution by screen orientation, on waking and again in each
 * LateUpdate; an object without a Canvas is left alone.
 */
#include "scenes/OrientationFit.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace freekick {

void OrientationFit::Awake() {
  Fit();
}

void OrientationFit::LateUpdate() {
  Fit();
}

void OrientationFit::Fit() {
  auto* canvas = GetComponent<engine::Canvas>();
  if (!canvas) return;
  const bool portrait = engine::Screen::orientation() == engine::ScreenOrientation::Portrait;
  const engine::Vector2 reference = portrait ? engine::Vector2{1080, 1920} : engine::Vector2{1920, 1080};
  // Keeps the repeated calls cheap: the canvas is refreshed only when the reference changes.
  if (canvas->referenceResolution() == reference) return;
  canvas->SetReferenceResolution(reference);
  canvas->Refresh();
}

}  // namespace freekick
