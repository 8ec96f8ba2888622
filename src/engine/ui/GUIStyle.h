#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// How the immediate pass draws a label or a text button. Sizes are pixels.
struct GUIStyle {
  std::shared_ptr<Font> font;  // DejaVu Sans when none
  float fontSize = 28;
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wordWrap = true;
  Color background = Color::Clear();  // filled behind the text when not clear
};

}  // namespace engine
