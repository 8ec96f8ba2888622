#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// A screen canvas: its children are laid out in canvas units that are scaled to the screen from a
// reference resolution. The canvas object's Transform is kept at the screen's centre with the scale
// factor as its scale, so the world space below it is pixels (origin bottom left).
//
// Scale modes:
// - Expand (default): the whole reference area always fits; the canvas grows along the axis the screen
//   has more room in (scale = the smaller of the width and height ratios). Layouts authored for the
//   1080x1920 portrait reference are never cut off, on any window shape.
// - Shrink: the canvas never exceeds the reference along either axis (scale = the larger ratio).
// - MatchWidthOrHeight: blends the width ratio (match 0) and the height ratio (match 1) on a
//   logarithmic scale, so match 0.5 treats doubling the width like doubling the height.
//
// A canvas is a root object; a Canvas below another canvas is laid out as a plain element.
// Canvases draw by sortingOrder (higher on top), then in the order they were created.
class Canvas : public Component {
 public:
  enum class ScaleMode { Expand, Shrink, MatchWidthOrHeight };

  static float ScaleFor(Vector2 screen, Vector2 reference, ScaleMode mode, float match);

  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 value) { referenceResolution_ = value; }
  ScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  std::uint64_t sequence() const { return sequence_; }

  // Pixels per canvas unit at the current screen size.
  float scaleFactor() const;
  RectTransform& rectTransform();
  bool isRootCanvas() const;

  // Fits the canvas to the screen; the UI system calls it every frame before layout is read.
  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 referenceResolution_{1080, 1920};
  ScaleMode scaleMode_ = ScaleMode::Expand;
  float match_ = 0;
  int sortingOrder_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
