#include "engine/sdkscreens/ListScreen.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/OverlayPainter.h"
#include "engine/sdkscreens/SdkScreenStyle.h"

namespace engine {

ListScreen::Layout ListScreen::LayoutFor(float w, float h) {
  const float k = std::min(w / 1080.0f, h / 1920.0f);
  Layout l;
  l.title = {0, h - 200 * k, w, 200 * k};
  l.close = {w - 200 * k, l.title.y + 40 * k, 160 * k, 120 * k};
  l.list = {40 * k, 40 * k, w - 80 * k, l.title.y - 80 * k};
  l.rowHeight = 170 * k;
  return l;
}

void ListScreen::Scroll(const Layout& l, int rows) {
  maxScroll_ = std::max(0.0f, static_cast<float>(rows) * l.rowHeight - l.list.height);
  const Vector3 p3 = Input::mousePosition();
  const bool pressed = Input::GetMouseButtonDown(0);
  if (pressed) dragging_ = l.list.Contains({p3.x, p3.y});
  if (!Input::GetMouseButton(0)) dragging_ = false;
  // Dragging up shows the rows further down; the press itself only says where the drag starts.
  if (dragging_ && !pressed) scroll_ += Input::GetTouch(0).deltaPosition.y;
  scroll_ = Mathf::Clamp(scroll_, 0.0f, maxScroll_);
}

void ListScreen::OnGUI() {
  using S = SdkScreenStyle;
  std::string title;
  int rows = 0;
  showing_ = Prepare(title, rows);
  if (!showing_) {
    scroll_ = 0;
    return;
  }
  const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float k = OverlayPainter::Scale();
  const Layout l = LayoutFor(w, h);
  Scroll(l, rows);
  const bool closed = close_.Update(l.close) || Input::GetKeyDown(KeyCode::Escape);

  OverlayPainter p;
  p.Fill({0, 0, w, h}, S::kPanel);
  p.Fill(l.title, S::kAccent);
  p.Fill({0, l.title.y, w, 6 * k}, S::kGold);
  p.Text({40 * k, l.title.y, w - 280 * k, l.title.height}, title, S::kTitle * k, Color::White(),
         TextAlign::Left);
  p.Fill(l.close, close_.held() ? S::kAccentDark : S::kInk);
  p.Text(l.close, "CLOSE", S::kSmall * k, Color::White());

  p.PushClip(l.list);
  const float top = l.list.y + l.list.height + scroll_;
  for (int i = 0; i < rows; ++i) {
    const Rect row{l.list.x, top - static_cast<float>(i + 1) * l.rowHeight, l.list.width, l.rowHeight};
    if (row.y > l.list.y + l.list.height || row.y + row.height < l.list.y) continue;
    p.Fill({row.x, row.y + 6 * k, row.width, row.height - 12 * k},
           i % 2 ? Color{0.92f, 0.93f, 0.95f, 1} : Color::White());
    DrawRow(p, i, row, k);
  }
  if (rows == 0) p.Text(l.list, "NOTHING YET", S::kBody * k, S::kMuted);
  p.PopClip();
  if (closed && onClose) onClose();
}

}  // namespace engine
