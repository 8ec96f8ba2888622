#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

using ui_geometry::Bounds;
using ui_geometry::LocalMatrix;

// A component the walk uses: live, or (in a hidden part, which a warm-up walks) enabled.
template <class T>
T* Used(const GameObject& go, bool hidden) {
  T* c = go.GetComponent<T>();
  return c && (hidden ? c->enabled() : c->isActiveAndEnabled()) ? c : nullptr;
}

// `parentSize` is the size of the parent's rect (none above a canvas: zero), which the element's own
// rect follows; passing it down spares every element a walk up its parents. Inactive objects are left
// out unless `hiddenVisit` is given: then they and everything under them go to it instead.
// A drawing walk (`drawing`) also leaves out what a scroll view culled (RectTransform::culledUnder).
void WalkObject(GameObject& go, const Matrix4& parentToScreen, Vector2 parentSize, const UiNode& inherited,
                const UISystem::Visitor& visit, const UISystem::Visitor* hiddenVisit, bool hidden,
                bool drawing) {
  if (!go.activeSelf()) {
    if (!hiddenVisit) return;
    hidden = true;
  }
  auto* rt = go.GetComponent<RectTransform>();
  if (!rt) return;
  if (drawing && rt->culledUnder() && rt->culledUnder() == go.transform().parent()) return;
  UiNode node = inherited;
  node.gameObject = &go;
  node.rectTransform = rt;
  node.toScreen = parentToScreen * LocalMatrix(go.transform());
  node.localRect = rt->rectWithin(parentSize);
  node.screenRect = Bounds(node.toScreen, node.localRect);
  if (auto* group = Used<CanvasGroup>(go, hidden)) {
    node.alpha *= group->alpha();
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
    node.interactable = node.interactable && group->interactable();
  }
  node.graphic = Used<Graphic>(go, hidden);
  const Mask* mask = Used<Mask>(go, hidden);
  node.drawsGraphic = !mask || mask->showMaskGraphic();
  (hidden ? *hiddenVisit : visit)(node);

  UiNode below = node;
  if (mask) {
    below.clip = node.clipped ? Intersect(node.clip, node.screenRect) : node.screenRect;
    below.clipped = true;
  }
  const auto& children = go.transform().children();
  const Vector2 size{node.localRect.width, node.localRect.height};
  for (size_t i = 0; i < children.size(); ++i)
    WalkObject(children[i]->gameObject(), node.toScreen, size, below, visit, hiddenVisit, hidden, drawing);
}

// Adds a node's graphic to the painter's list; false when it draws nothing of its own.
bool Paint(UiPainter& painter, const UiNode& node) {
  if (!node.graphic || !node.drawsGraphic) return false;
  painter.SetClip(node.clipped, node.clip);
  painter.SetAlpha(node.alpha);
  node.graphic->Populate(painter, node);
  return true;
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
  WalkCanvases(visit, nullptr, false);
}

void UISystem::WalkCanvases(const Visitor& visit, const Visitor* hiddenVisit, bool drawing) {
  for (Canvas* canvas : canvases()) {
    canvas->Refresh();
    const Transform* parent = canvas->transform().parent();
    UiNode root;
    root.canvas = canvas;
    const RectTransform* own = canvas->gameObject().GetComponent<RectTransform>();
    const RectTransform* above = own ? own->parentRect() : nullptr;
    WalkObject(canvas->gameObject(), parent ? parent->localToWorldMatrix() : Matrix4(1.0f),
               above ? above->size() : Vector2{0, 0}, root, visit, hiddenVisit, false, drawing);
  }
}

std::optional<UiNode> UISystem::Find(const GameObject& object) {
  std::optional<UiNode> found;
  Walk([&](const UiNode& node) {
    if (node.gameObject == &object) found = node;
  });
  return found;
}

void UISystem::Populate(DrawList2D& list, const std::function<void()>& between) {
  UiPainter painter(list);
  WalkCanvases(
      [&](const UiNode& node) {
        if (Paint(painter, node) && between) between();
      },
      nullptr, true);
  Font::FlushAll();
}

void UISystem::WarmUp() {
  if (!RenderSystem::presenting()) return;
  DrawList2D scratch;
  UiPainter painter(scratch);
  const auto next = [&scratch] {
    scratch.Clear();
    World::Checkpoint();
  };
  // What is shown is drawn as the first frame will draw it; what is hidden (a panel that opens later)
  // is prepared as it stands, so opening it does not lay out and bake its texts in that frame.
  const Visitor hidden = [&](const UiNode& node) {
    if (node.graphic && node.drawsGraphic && node.graphic->Prepare(painter, node)) next();
  };
  WalkCanvases(
      [&](const UiNode& node) {
        if (Paint(painter, node)) next();
      },
      &hidden, false);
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
