#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/OverlayButton.h"

namespace engine {

class OverlayPainter;

// A full-screen list with a title bar and a Close button: the frame of the game services' screens.
// The rows scroll with a drag and stop at both ends; Escape ("back") closes as the button does.
class ListScreen : public Behaviour {
 public:
  std::function<void()> onClose;

  struct Layout {
    Rect title, close, list;
    float rowHeight;
  };
  static Layout LayoutFor(float screenWidth, float screenHeight);

  // How far the rows are scrolled, in pixels from the top; between 0 and maxScroll().
  float scroll() const { return scroll_; }
  float maxScroll() const { return maxScroll_; }
  bool showing() const { return showing_; }

  void OnGUI() override;

 protected:
  // False when there is nothing to show this frame; otherwise the title and the number of rows.
  virtual bool Prepare(std::string& title, int& rows) = 0;
  virtual void DrawRow(OverlayPainter& p, int index, const Rect& row, float scale) = 0;

 private:
  void Scroll(const Layout& l, int rows);

  OverlayButton close_;
  float scroll_ = 0;
  float maxScroll_ = 0;
  bool dragging_ = false;
  bool showing_ = false;
};

}  // namespace engine
