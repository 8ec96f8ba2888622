/*
 * Dresses menu elements with sprites, nine-slice frames, gradients, captions and sounds. The
 * larger builders stack the smaller ones: both button builders put an image on a new element, add
 * a Button and end with the tap sound. Most return the component or object they made, so that
 * callers can adjust it further. Several child names are the object's own name plus a suffix, and
 * captions are looked up that way elsewhere, so a changed suffix breaks the lookup.
 */
#include "scenes/MetaKit.h"

#include <memory>
#include <vector>

#include "core/FxSetter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/TweenAnimation.h"
#include "scenes/UiKit.h"

namespace freekick::ui {

engine::Image& SpriteImage(engine::GameObject& object, const std::string& path, engine::Color color) {
  engine::Image& image = Panel(object, color);
  image.SetSprite(engine::Sprite::Load(path));
  image.SetPreserveAspect(true);
  return image;
}

engine::Image& SlicedImage(engine::GameObject& object, const std::string& path, float border, float scale,
                           engine::Color color) {
  engine::Image& image = Panel(object, color);
  image.SetSprite(engine::Sprite::Load(path));
  image.SetType(engine::Image::Type::Sliced);
  image.SetBorder({border, border, border, border});
  image.SetBorderScale(scale);
  return image;
}

// The gradient is a texture one pixel wide and 64 rows high, which the image stretches over its
// object.
engine::Image& Gradient(engine::GameObject& object, engine::Color bottom, engine::Color top) {
  constexpr int kRows = 64;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(kRows * 4);
  // Row 0 is the top of the image.
  for (int row = 0; row < kRows; ++row) {
    // Dividing by 63 rather than 64 makes both end colours exact: row 0 gives 0, the pure top
    // colour, and row 63 gives 1, the pure bottom one.
    const float t = static_cast<float>(row) / (kRows - 1);
    for (float c : {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                    top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t}) {
      // Clamped first, so a channel outside 0 to 1 cannot overflow the byte; adding 0.5 then
      // rounds to the nearest value. A channel of 0.5 becomes 127.5 + 0.5 = 128.
      pixels.push_back(static_cast<std::uint8_t>(engine::Mathf::Clamp01(c) * 255.0f + 0.5f));
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = engine::Texture::FromPixels(1, kRows, std::move(pixels), object.name());
  sprite->name = object.name();
  // A white tint leaves the colours of the texture as they were computed.
  engine::Image& image = Panel(object, engine::Color::White());
  image.SetSprite(std::move(sprite));
  return image;
}

engine::GameObject& Backdrop(engine::GameObject& parent, const std::string& name, engine::Color bottom,
                             engine::Color top) {
  engine::GameObject& go = Stretch(parent, name);
  Gradient(go, bottom, top);
  return go;
}

engine::Text& ShadowedLabel(engine::GameObject& object, const std::string& text, int size,
                            engine::Color color) {
  // The shadow is made first, so the text, a later sibling, draws over it. Its offset grows with
  // the font: size 100 moves it 5 to the right and 6 down. Only the front label is returned, so
  // setting a new text on it leaves the shadow's text as it was.
  engine::GameObject& shadow = Stretch(object, object.name() + "Shadow");
  engine::RectTransform::Of(shadow).SetAnchoredPosition({size * 0.05f, -size * 0.06f});
  Label(shadow, text, size, engine::TextAnchor::MiddleCenter, kit::kShade)
      .SetFontStyle(engine::Text::FontStyle::Bold);
  engine::Text& label =
      Label(Stretch(object, object.name() + "Text"), text, size, engine::TextAnchor::MiddleCenter, color);
  label.SetFontStyle(engine::Text::FontStyle::Bold);
  return label;
}

void TapSound(engine::Button& button) {
  engine::GameObject& go = button.gameObject();
  auto& source = go.AddComponent<engine::AudioSource>();
  // The clip belongs to clicks; it must not sound when the button itself appears.
  source.SetPlayOnAwake(false);
  source.SetClip(engine::AudioClip::Load("Sound/button"));
  go.AddComponent<FxSetter>();
  // The source sits on the button's own object, so the captured reference stays valid as long as
  // that object keeps its components.
  button.onClick.Add(&source, [&source] { source.Play(); });
}

engine::Button& SlicedButton(engine::GameObject& parent, const std::string& name, const std::string& colour,
                             const std::string& caption, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 position) {
  engine::GameObject& go = Element(parent, name, anchor, size, position);
  // The 48-pixel borders scale with the height, so corners keep their proportion to the button: a
  // height of 110 gives 110 / 160 = 0.6875, or borders of 33 units.
  SlicedImage(go, "UI/button_" + colour, 48, size.y / 160.0f);
  auto& button = go.AddComponent<engine::Button>();
  engine::GameObject& label = Stretch(go, name + "Label");
  engine::RectTransform::Of(label).SetOffsetMin({24, 8});
  engine::RectTransform::Of(label).SetOffsetMax({-24, 0});
  engine::Text& text = Label(label, caption, static_cast<int>(size.y * 0.42f));
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  // Long captions (two-line offers, other languages) shrink to fit the button.
  text.SetResizeTextForBestFit(true);
  // The upper limit repeats the starting size, so best fit only ever shrinks a caption. The height
  // should be at least 58, where the limit is still 24; below that it would fall under the lower
  // one.
  text.SetResizeTextRange(24, static_cast<int>(size.y * 0.42f));
  TapSound(button);
  return button;
}

engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
  engine::GameObject& go = Element(parent, name, anchor, size, position);
  SpriteImage(go, sprite);
  auto& button = go.AddComponent<engine::Button>();
  TapSound(button);
  return button;
}

engine::Toggle& StarMark(engine::GameObject& mark) {
  SpriteImage(mark, "UI/star_off").SetRaycastTarget(false);
  engine::Image& on = SpriteImage(Stretch(mark, "On"), "UI/star_on");
  on.SetRaycastTarget(false);
  auto& toggle = mark.AddComponent<engine::Toggle>();
  toggle.SetGraphic(&on);
  toggle.SetInteractable(false);
  engine::Selectable::Colors colours;
  // A toggle that is not interactable is drawn in its disabled tint; white keeps the star from
  // being dimmed.
  colours.disabled = engine::Color::White();
  toggle.SetColors(colours);
  toggle.SetIsOnWithoutNotify(false);
  return toggle;
}

void Pulse(engine::GameObject& object, float from, float to, float seconds) {
  auto& pulse = object.AddComponent<TweenAnimation>();
  pulse.startValue = {from, from, 1};
  pulse.endValue = {to, to, 1};
  pulse.duration = seconds;
  // Endless loops, each reversing the last, so the scale glides back to `from` instead of jumping
  // there.
  pulse.loops = -1;
  pulse.yoyo = true;
  pulse.ease = engine::Ease::InOutSine;
}

}  // namespace freekick::ui
