/*
 * Draws each GUI call straight into the frame's draw list and works out button clicks from the
 * pointer. One static State holds the tint and the press bookkeeping between calls. Drawing calls
 * flip the rectangle to a bottom-left origin, tint the colour and hand the quads to a UiPainter.
 * Button draws first, then runs Press, whose first call in a frame rolls the press state over.
 */
#include "engine/ui/GUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

struct State {
  std::int64_t frame = -1;
  int nextId = 0;
  int hot = -1;            // the button holding the press, by its call order in the frame
  bool pressOpen = false;  // a press began this frame and no button has taken it yet
  Color color = Color::White();
};

State& S() {
  static State s;
  return s;
}

// Buttons are known by their call order, which stays the same from frame to frame while a screen
// draws the same controls; a new frame starts the count again.
void BeginFrameIfNeeded() {
  State& s = S();
  const std::int64_t frame = Time::frameCount();
  if (frame == s.frame) return;
  s.frame = frame;
  s.nextId = 0;
  s.pressOpen = Input::GetMouseButtonDown();
  // Keeps the held button through the release frame, since Press needs it there to report the
  // click; a new press or an idle pointer drops it.
  if (s.pressOpen || (!Input::GetMouseButton() && !Input::GetMouseButtonUp())) s.hot = -1;
}

Vector2 PointerTopLeft() {
  const Vector3 p = Input::mousePosition();
  return {p.x, static_cast<float>(Screen::height()) - p.y};
}

bool ContainsTopLeft(const Rect& r, Vector2 p) {
  // The right and bottom edges are outside, so rectangles that share an edge never both take the
  // pointer.
  return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

UiPainter Painter() {
  return UiPainter(DrawList2D::Frame());
}

}  // namespace

Rect GUI::ToScreen(const Rect& r) {
  // The result's y is the lower edge: on a screen 1080 high, y 100 with height 50 becomes 930.
  return {r.x, static_cast<float>(Screen::height()) - r.y - r.height, r.width, r.height};
}

Color GUI::color() {
  return S().color;
}
void GUI::SetColor(Color color) {
  S().color = color;
}

void GUI::DrawTexture(const Rect& rect, const Texture* image, ScaleMode mode) {
  if (!RenderSystem::presenting()) return;
  if (!image || image->width() <= 0 || image->height() <= 0) return;
  Rect r = ToScreen(rect);
  Vector2 uvMin{0, 0}, uvMax{1, 1};
  const float imageAspect = static_cast<float>(image->width()) / static_cast<float>(image->height());
  // A rect of no height takes the image's aspect, which avoids dividing by zero.
  const float rectAspect = r.height > 0 ? r.width / r.height : imageAspect;
  if (mode == ScaleMode::ScaleToFit) {
    // A 200x100 image in a 100x100 rect has aspect 2 against 1, so it is drawn 100x50 and moved up
    // 25.
    const Vector2 size = imageAspect > rectAspect ? Vector2{r.width, r.width / imageAspect}
                                                  : Vector2{r.height * imageAspect, r.height};
    r = {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
  } else if (mode == ScaleMode::ScaleAndCrop) {
    // Shows the middle of the image at the rect's aspect.
    if (imageAspect > rectAspect) {
      // The same image cropped keeps 1 / 2 of its width, u from 0.25 to 0.75.
      const float keep = rectAspect / imageAspect;
      uvMin.x = (1 - keep) * 0.5f;
      uvMax.x = 1 - uvMin.x;
    } else {
      const float keep = imageAspect / rectAspect;
      uvMin.y = (1 - keep) * 0.5f;
      uvMax.y = 1 - uvMin.y;
    }
  }
  Painter().Add({r.x, r.y}, {r.x + r.width, r.y + r.height}, uvMin, uvMax, S().color, image);
}

void GUI::Box(const Rect& rect, Color color) {
  if (!RenderSystem::presenting()) return;
  Painter().Add(ToScreen(rect), Tinted(color, S().color));
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  if (!RenderSystem::presenting()) return;
  UiPainter painter = Painter();
  const Rect r = ToScreen(rect);
  if (style.background.a > 0) painter.Add(r, Tinted(style.background, S().color));
  const std::shared_ptr<Font> font = style.font ? style.font : Font::Default();
  TextSettings settings;
  settings.fontSize = style.fontSize;
  settings.alignment = style.alignment;
  settings.box = {r.width, r.height};
  settings.wrap = style.wordWrap;
  const TextLayout layout = TextLayout::Build(*font, TextLayout::DecodeUtf8(text), settings);
  painter.AddText(*font, layout, {r.x, r.y}, style.fontSize, Tinted(style.textColor, S().color));
  // AddText can bake new glyphs, which need uploading before the atlas page shows them.
  font->Flush();
}

bool GUI::Press(const Rect& rect) {
  BeginFrameIfNeeded();
  State& s = S();
  // Taken even when the pointer is elsewhere, so the buttons after this one keep their numbers.
  const int id = s.nextId++;
  const Vector2 pointer = PointerTopLeft();
  if (s.pressOpen && ContainsTopLeft(rect, pointer)) {
    s.pressOpen = false;
    s.hot = id;
  }
  if (s.hot != id || !Input::GetMouseButtonUp()) return false;
  // Cleared before the position test, so a release outside the rect ends the press without a
  // click.
  s.hot = -1;
  return ContainsTopLeft(rect, pointer);
}

bool GUI::Button(const Rect& rect, const Texture* image) {
  if (image) DrawTexture(rect, image);
  return Press(rect);
}

bool GUI::Button(const Rect& rect, std::string_view text, const GUIStyle& style) {
  Label(rect, text, style);
  return Press(rect);
}

}  // namespace engine
