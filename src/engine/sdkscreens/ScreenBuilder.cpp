/*
 * Builds UI objects under an existing one and returns references for further set-up. Stretch and
 * Place create an element and set its rectangle; Fill, Label and TextButton add what is drawn or
 * clicked. Fill and TextButton work on the element they are given, while Label creates a child of
 * its own through Stretch.
 */
#include "engine/sdkscreens/ScreenBuilder.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

GameObject& ScreenBuilder::Canvas(GameObject& owner, int sortingOrder) {
  GameObject& go = owner.world().CreateGameObject("Canvas", &owner.transform());
  auto& canvas = go.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  // Fitted while empty, so its wake does not re-place everything built under it.
  canvas.Refresh();
  return go;
}

GameObject& ScreenBuilder::Stretch(GameObject& parent, const std::string& name, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
  GameObject& go = parent.world().CreateGameObject(name, &parent.transform());
  RectTransform& rt = RectTransform::Of(go);
  // The offsets are margins from these anchors, so (0, 0) to (1, 1) with zero offsets covers the
  // whole parent.
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetOffsetMin(offsetMin);
  rt.SetOffsetMax(offsetMax);
  return go;
}

GameObject& ScreenBuilder::Place(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                                 Vector2 position, Vector2 pivot) {
  GameObject& go = parent.world().CreateGameObject(name, &parent.transform());
  RectTransform& rt = RectTransform::Of(go);
  // With both anchors in one point the size delta is the element's full size and does not follow
  // the parent's.
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return go;
}

Image& ScreenBuilder::Fill(GameObject& element, Color color, std::shared_ptr<Sprite> sprite) {
  Image& image = element.AddComponent<Image>();
  image.SetColor(color);
  image.SetSprite(std::move(sprite));
  return image;
}

Text& ScreenBuilder::Label(GameObject& parent, const std::string& text, int fontSize, Color color,
                           TextAnchor alignment) {
  GameObject& go = Stretch(parent, "Label", {0, 0}, {1, 1});
  Text& t = go.AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(fontSize);
  t.SetColor(color);
  t.SetAlignment(alignment);
  t.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  // Captions never take the pointer from the control under them.
  t.SetRaycastTarget(false);
  return t;
}

Button& ScreenBuilder::TextButton(GameObject& element, Color face, const std::string& caption, int fontSize,
                                  Color captionColor) {
  // The caption goes on a child that ignores the pointer, which leaves the face, on the same
  // object as the Button, to take the press.
  Fill(element, face);
  Label(element, caption, fontSize, captionColor);
  return element.AddComponent<Button>();
}

}  // namespace engine
