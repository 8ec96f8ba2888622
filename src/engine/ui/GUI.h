#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/GUIStyle.h"

namespace engine {

class Texture;

// The immediate pass, for components' OnGUI: each call draws at once into the frame's DrawList2D,
// over every canvas; without a presenter it draws nothing and buttons still take presses. Rectangles are in pixels with the origin at the TOP LEFT of the screen and y
// growing downwards (the pointer and the draw list have theirs at the bottom left).
//
// A button is pressed when a press lands on it and clicked when that press is released over it: the
// call returns true in the release frame. When buttons overlap, the press belongs to the one called
// first in the frame. A press that began before the button was there never clicks it.
class GUI {
 public:
  enum class ScaleMode { StretchToFill, ScaleToFit, ScaleAndCrop };

  static void DrawTexture(const Rect& rect, const Texture* image, ScaleMode mode = ScaleMode::StretchToFill);
  // A rectangle filled with a colour.
  static void Box(const Rect& rect, Color color);
  static void Label(const Rect& rect, std::string_view text, const GUIStyle& style = {});
  // A button drawn as its image alone (no image: an invisible button).
  static bool Button(const Rect& rect, const Texture* image = nullptr);
  // A button with a caption over the style's background.
  static bool Button(const Rect& rect, std::string_view text, const GUIStyle& style = {});

  // Tints everything the pass draws after it is set.
  static Color color();
  static void SetColor(Color color);

  // A top-left rectangle as the draw list and the pointer measure it (origin bottom left).
  static Rect ToScreen(const Rect& topLeft);

 private:
  static bool Press(const Rect& rect);
};

}  // namespace engine
