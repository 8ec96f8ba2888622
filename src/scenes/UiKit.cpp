/*
 * Creates the canvases, rects, images, labels and buttons that scene layouts are put together
 * from. Element and Stretch make a child object and place it, while Panel and Label add a
 * component to an object that already exists. TextButton combines them: a placed element, a tinted
 * image, the button, and a stretched child for the caption.
 */
#include "scenes/UiKit.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace freekick::ui {

engine::GameObject& Canvas(engine::World& world, const std::string& name, int sortingOrder) {
  engine::GameObject& go = world.CreateGameObject(name);
  auto& canvas = go.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  // Fitted to the screen while it holds nothing: its wake then finds it fitted, instead of re-placing
  // the whole tree built under it.
  canvas.Refresh();
  return go;
}

engine::GameObject& Element(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position) {
  engine::GameObject& go = parent.world().CreateGameObject(name, &parent.transform());
  engine::RectTransform& rect = engine::RectTransform::Of(go);
  // Both anchors are the same point, so the size delta is the element's whole size and the
  // position is measured from that point.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return go;
}

engine::GameObject& Stretch(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& go = parent.world().CreateGameObject(name, &parent.transform());
  engine::RectTransform& rect = engine::RectTransform::Of(go);
  // With the anchors at opposite corners, a zero size delta means exactly the parent's size, and
  // the element follows when the parent is resized.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return go;
}

engine::Image& Panel(engine::GameObject& object, engine::Color color) {
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(color);
  return image;
}

engine::Text& Label(engine::GameObject& object, const std::string& text, int size,
                    engine::TextAnchor alignment, engine::Color color) {
  auto& label = object.AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(alignment);
  label.SetColor(color);
  // Text lets taps through, so a caption lying over a button does not take its presses.
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                           engine::Color color) {
  engine::GameObject& go = Element(parent, name, anchor, size, position);
  Panel(go, color);
  auto& button = go.AddComponent<engine::Button>();
  // The caption has its own child that covers the button. Its font is 45% of the button's height,
  // rounded down: a height of 130 gives 58.
  Label(Stretch(go, name + "Label"), caption, static_cast<int>(size.y * 0.45f));
  return button;
}

}  // namespace freekick::ui
