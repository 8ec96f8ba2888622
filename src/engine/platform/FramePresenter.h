#pragma once

#include <string>

namespace engine {

// Draws the frame the world has just stepped into the window's GL context, which is current while
// it runs. The window backend owns one and calls it from Present().
class FramePresenter {
 public:
  virtual ~FramePresenter() = default;
  virtual void DrawFrame(int drawableWidth, int drawableHeight) = 0;
  // What the last DrawFrame cost and prepared (building, GL uploads), for the slow-frame report.
  virtual std::string lastFrameNote() const { return {}; }
};

}  // namespace engine
