#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Button;
class Image;
struct Sprite;
class Text;

// Short ways to build the SDK screens' UI trees. Sizes and positions are canvas units of the
// 1080x1920 reference.
class ScreenBuilder {
 public:
  // A root screen canvas under `owner`, drawn over the canvases of lower sorting order.
  static GameObject& Canvas(GameObject& owner, int sortingOrder);
  // Stretched between two anchors of the parent, with margins (offsetMin from the lower-left
  // anchor, offsetMax from the upper-right one).
  static GameObject& Stretch(GameObject& parent, const std::string& name, Vector2 anchorMin,
                             Vector2 anchorMax, Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0});
  // Of a fixed size, its pivot at `position` from one anchor point of the parent.
  static GameObject& Place(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                           Vector2 position = {0, 0}, Vector2 pivot = {0.5f, 0.5f});
  static Image& Fill(GameObject& element, Color color, std::shared_ptr<Sprite> sprite = nullptr);
  // A text over the whole of `parent`.
  static Text& Label(GameObject& parent, const std::string& text, int fontSize, Color color,
                     TextAnchor alignment = TextAnchor::MiddleCenter);
  // An image with a caption that clicks.
  static Button& TextButton(GameObject& element, Color face, const std::string& caption, int fontSize,
                            Color captionColor);
};

}  // namespace engine
