#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (white when none) tinted by the colour. A filled image shows only `fillAmount` of
// itself: from one edge (horizontal, vertical) or as a sweep around its centre (radial). A sliced
// image keeps its sprite's borders at their size and stretches only the middle (nine-slice panels and
// buttons).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled, Sliced };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where the fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: the edge the
  // sweep starts from.
  enum class FillOrigin { Left, Right, Bottom, Top };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  float fillAmount() const { return fillAmount_; }
  // Kept within [0, 1].
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // Sliced: the sprite's borders in its pixels (left, bottom, right, top), drawn at that many canvas
  // units times the border scale. Borders that do not fit the rect shrink together.
  Vector4 border() const { return border_; }
  void SetBorder(Vector4 border) { border_ = border; }
  float borderScale() const { return borderScale_; }
  void SetBorderScale(float scale) { borderScale_ = scale; }
  // Draws the sprite at its own aspect ratio, centred in the rect.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }
  // Sizes the rect to the sprite's pixels.
  void SetNativeSize();

  void Populate(UiPainter& painter, const UiNode& node) override;

 private:
  void PopulateRadial(UiPainter& painter, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color,
                      const Texture* texture) const;
  void PopulateSliced(UiPainter& painter, const UiNode& node, Color color) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  Vector4 border_{0, 0, 0, 0};
  float borderScale_ = 1;
};

}  // namespace engine
