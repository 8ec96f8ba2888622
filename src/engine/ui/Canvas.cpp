/*
 * Fits a root canvas to the screen: Refresh centres the transform, scales it by scaleFactor and
 * sizes the rectangle to the screen divided by that scale. OnEnable registers with the UISystem
 * and fits once; later calls write only what has changed. Refresh leaves a canvas below another
 * one alone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// Breaks ties between equal sorting orders; the first canvas to wake gets 1.
std::uint64_t g_nextSequence = 0;
}

// A 1080x2400 screen against 1080x1920 has the ratios 1 and 1.25: Expand gives 1, Shrink 1.25, and
// a match of 0.5 about 1.118.
float Canvas::ScaleFor(Vector2 screen, Vector2 reference, ScaleMode mode, float match) {
  if (reference.x <= 0 || reference.y <= 0) return 1;
  const float wide = screen.x / reference.x;
  const float tall = screen.y / reference.y;
  switch (mode) {
    case ScaleMode::Expand:
      return std::min(wide, tall);
    case ScaleMode::Shrink:
      return std::max(wide, tall);
    case ScaleMode::MatchWidthOrHeight:
      break;
  }
  const float logScale = Mathf::LerpUnclamped(std::log2(wide), std::log2(tall), Mathf::Clamp01(match));
  return std::exp2(logScale);
}

float Canvas::scaleFactor() const {
  return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                  referenceResolution_, scaleMode_, match_);
}

RectTransform& Canvas::rectTransform() {
  return RectTransform::Of(gameObject());
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::Refresh() {
  if (!isRootCanvas()) return;
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // The floor avoids a division by zero below when the screen reports no size.
  const float scale = std::max(1e-6f, scaleFactor());
  Transform& t = transform();
  const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  if (t.localPosition() != centre) t.SetLocalPosition(centre);
  if (t.localScale() != Vector3{scale, scale, 1}) t.SetLocalScale({scale, scale, 1});
  if (t.localRotation() != glm::identity<Quaternion>()) t.SetLocalRotation(glm::identity<Quaternion>());
  RectTransform& rt = rectTransform();
  const Vector2 size = screen / scale;
  if (rt.sizeDelta() == size && rt.anchorMin() == rt.anchorMax() && rt.pivot() == Vector2{0.5f, 0.5f}) return;
  // The fields are written together as one layout change, not through a setter each.
  rt.ChangeLayout([&] {
    rt.anchorMin_ = rt.anchorMax_ = rt.pivot_ = {0.5f, 0.5f};
    rt.sizeDelta_ = size;
  });
}

void Canvas::Awake() {
  sequence_ = ++g_nextSequence;
  rectTransform();
  world().System<EventSystem>();  // a canvas takes the pointer from its first frame
}

void Canvas::OnEnable() {
  world().System<UISystem>().Register(*this);
  Refresh();
}

void Canvas::OnDisable() {
  // Looked up without creating it: with no UI system there is nothing to leave.
  if (auto* ui = world().FindSystem<UISystem>()) ui->Unregister(*this);
}

}  // namespace engine
