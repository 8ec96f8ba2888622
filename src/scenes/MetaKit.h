#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Toggle;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace freekick {

// The map's and boot screen's colours.
namespace kit {
inline constexpr engine::Color kPitchGreen{0.10f, 0.42f, 0.20f, 1};
inline constexpr engine::Color kNightBlue{0.04f, 0.10f, 0.24f, 1};
inline constexpr engine::Color kInk{0.10f, 0.14f, 0.26f, 1};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.22f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.6f};
}  // namespace kit

// Builders beyond the plain kit: sprites from the generated art, nine-slice panels and buttons, a
// vertical gradient, shadowed titles and the tap sound. Sizes in canvas units of the 1080x1920 reference.
namespace ui {

// The sprite at `path` (see the asset manifest), drawn at its own aspect ratio.
engine::Image& SpriteImage(engine::GameObject& object, const std::string& path,
                           engine::Color color = engine::Color::White());
// A nine-slice sprite whose borders are `border` pixels of the sprite, drawn `scale` times that size.
engine::Image& SlicedImage(engine::GameObject& object, const std::string& path, float border, float scale = 1,
                           engine::Color color = engine::Color::White());
// A vertical gradient from `bottom` to `top` on the object.
engine::Image& Gradient(engine::GameObject& object, engine::Color bottom, engine::Color top);
// A gradient from `bottom` to `top` that covers its parent.
engine::GameObject& Backdrop(engine::GameObject& parent, const std::string& name, engine::Color bottom,
                             engine::Color top);
// Bold text over its own soft shadow; both are children of `object` (the text the later one).
engine::Text& ShadowedLabel(engine::GameObject& object, const std::string& text, int size,
                            engine::Color color);
// The button sound, muted while effects are off.
void TapSound(engine::Button& button);
// A nine-slice button from "UI/button_<colour>" with a bold caption (a child `name` + "Label") and the tap
// sound.
engine::Button& SlicedButton(engine::GameObject& parent, const std::string& name, const std::string& colour,
                             const std::string& caption, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 position);
// A round icon button from a sprite, with the tap sound.
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position);

// A star mark on `mark`: the dark star, and the lit one as the check graphic of a toggle that only
// code switches. Starts off.
engine::Toggle& StarMark(engine::GameObject& mark);
// A scale that breathes between `from` and `to` for ever while the object is shown.
void Pulse(engine::GameObject& object, float from, float to, float seconds);

}  // namespace ui
}  // namespace freekick
