#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

Matrix4 LocalMatrix(const Transform& t) {
  return glm::translate(Matrix4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(Matrix4(1.0f), t.localScale());
}

Rect Bounds(const Matrix4& m, const Rect& r) {
  Vector2 lo{0, 0}, hi{0, 0};
  for (int i = 0; i < 4; ++i) {
    const Vector4 corner =
        m * Vector4(r.x + ((i & 1) ? r.width : 0.0f), r.y + ((i & 2) ? r.height : 0.0f), 0, 1);
    const Vector2 p{corner.x, corner.y};
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

template <class T>
T* Live(const GameObject& go) {
  T* c = go.GetComponent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

void WalkObject(GameObject& go, const Matrix4& parentToScreen, const UiNode& inherited,
                const UISystem::Visitor& visit) {
  if (!go.activeSelf()) return;
  auto* rt = go.GetComponent<RectTransform>();
  if (!rt) return;
  UiNode node = inherited;
  node.gameObject = &go;
  node.rectTransform = rt;
  node.toScreen = parentToScreen * LocalMatrix(go.transform());
  node.localRect = rt->rect();
  node.screenRect = Bounds(node.toScreen, node.localRect);
  if (auto* group = Live<CanvasGroup>(go)) {
    node.alpha *= group->alpha();
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
    node.interactable = node.interactable && group->interactable();
  }
  node.graphic = Live<Graphic>(go);
  const Mask* mask = Live<Mask>(go);
  node.drawsGraphic = !mask || mask->showMaskGraphic();
  visit(node);

  UiNode below = node;
  if (mask) {
    below.clip = node.clipped ? Intersect(node.clip, node.screenRect) : node.screenRect;
    below.clipped = true;
  }
  const auto& children = go.transform().children();
  for (size_t i = 0; i < children.size(); ++i)
    WalkObject(children[i]->gameObject(), node.toScreen, below, visit);
}

}  // namespace

UISystem* UISystem::current() {
  World* w = World::Current();
  return w ? &w->System<UISystem>() : nullptr;
}

void UISystem::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

std::vector<Canvas*> UISystem::canvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (c->isRootCanvas()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder()
                                                  : a->sequence() < b->sequence();
  });
  return out;
}

void UISystem::Walk(const Visitor& visit) {
  for (Canvas* canvas : canvases()) {
    canvas->Refresh();
    const Transform* parent = canvas->transform().parent();
    UiNode root;
    root.canvas = canvas;
    WalkObject(canvas->gameObject(), parent ? parent->localToWorldMatrix() : Matrix4(1.0f), root, visit);
  }
}

std::optional<UiNode> UISystem::Find(const GameObject& object) {
  std::optional<UiNode> found;
  Walk([&](const UiNode& node) {
    if (node.gameObject == &object) found = node;
  });
  return found;
}

void UISystem::Populate(DrawList2D& list) {
  UiPainter painter(list);
  Walk([&](const UiNode& node) {
    if (!node.graphic || !node.drawsGraphic) return;
    painter.SetClip(node.clipped, node.clip);
    painter.SetAlpha(node.alpha);
    node.graphic->Populate(painter, node);
  });
  Font::FlushAll();
}

void UISystem::Render() {
  if (RenderSystem::presenting()) {
    Populate(DrawList2D::Frame());
    return;
  }
  // Nothing draws the list: only the canvases are fitted to the screen, as game code may read their
  // placement. Hit tests and queries walk the tree when they are asked.
  for (Canvas* canvas : canvases_) canvas->Refresh();
}

}  // namespace engine
