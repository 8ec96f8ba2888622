#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

// The size of the drawing surface in pixels. Headless runs keep a fixed size so layouts resolve.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static ScreenOrientation orientation() { return height() >= width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape; }
  static float dpi();
  static void SetDpi(float dpi);
};

}  // namespace engine
