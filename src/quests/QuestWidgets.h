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
  // An element of `size` whose pivot sits at `position` from the point `anchor` of the parent.
  static engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                                     engine::Vector2 anchor, engine::Vector2 size,
                                     engine::Vector2 position = {0, 0});
  static engine::Image& Picture(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 position, engine::Color color);
  static engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position, int fontSize,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A label that shows a phrase of the phrase file once the dictionary is ready.
  static engine::Text& Phrase(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                              engine::Vector2 size, engine::Vector2 position, int fontSize, int idPhrase);
  // A bar filled from the left: its track, and the fill image that is returned.
  static engine::Image& Bar(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position);
};

}  // namespace freekick
