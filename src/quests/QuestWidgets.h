#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace freekick {

// The few kinds of element the quest screens are made of, in canvas units of the 1080x1920 reference.
class QuestWidgets {
 public:
  // Dark text on the light cards.
  static constexpr engine::Color kInk{0.10f, 0.14f, 0.26f, 1};

  // An element of `size` whose pivot sits at `position` from the point `anchor` of the parent.
  static engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                                     engine::Vector2 anchor, engine::Vector2 size,
                                     engine::Vector2 position = {0, 0});
  static engine::Image& Picture(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 position, engine::Color color);
  // A nine-sliced sprite: `border` pixels of each edge keep their size, times `scale` in canvas units.
  static engine::Image& Sliced(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 position, const std::string& sprite,
                               float border, float scale = 1, engine::Color color = engine::Color::White());
  static engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position, int fontSize,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                             engine::Color color = engine::Color::White());
  // A label that shows a phrase of the phrase file once the dictionary is ready.
  static engine::Text& Phrase(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                              engine::Vector2 size, engine::Vector2 position, int fontSize, int idPhrase);
  // A bar filled from the left: its track, and the fill image that is returned.
  static engine::Image& Bar(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position);
};

}  // namespace freekick
