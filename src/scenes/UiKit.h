#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace freekick::ui {

// Small builders for the scenes' screen layouts, in canvas units of the 1080x1920 reference.

// A root screen canvas.
engine::GameObject& Canvas(engine::World& world, const std::string& name, int sortingOrder = 0);
// An element anchored at one point of its parent, its pivot at its centre.
engine::GameObject& Element(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position = {0, 0});
// An element that covers its parent.
engine::GameObject& Stretch(engine::GameObject& parent, const std::string& name);
engine::Image& Panel(engine::GameObject& object, engine::Color color);
engine::Text& Label(engine::GameObject& object, const std::string& text, int size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::White());
// A tinted button with a centred caption (a child named `name` + "Label").
engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                           engine::Color color);

}  // namespace freekick::ui
