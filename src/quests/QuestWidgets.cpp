#include "quests/QuestWidgets.h"

#include "core/Sentences.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace freekick {
namespace {

constexpr engine::Color kTrack{0.1f, 0.14f, 0.22f, 0.9f};
constexpr engine::Color kFill{0.27f, 0.8f, 0.35f, 1};

}  // namespace

engine::GameObject& QuestWidgets::Element(const std::string& name, engine::GameObject& parent,
                                          engine::Vector2 anchor, engine::Vector2 size,
                                          engine::Vector2 position) {
  engine::GameObject& object = parent.world().CreateGameObject(name, &parent.transform());
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

engine::Image& QuestWidgets::Picture(const std::string& name, engine::GameObject& parent,
                                     engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                     engine::Color color) {
  engine::Image& image = Element(name, parent, anchor, size, position).AddComponent<engine::Image>();
  image.SetColor(color);
  return image;
}

engine::Text& QuestWidgets::Label(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                                  engine::Vector2 size, engine::Vector2 position, int fontSize,
                                  engine::TextAnchor alignment) {
  engine::Text& text = Element(name, parent, anchor, size, position).AddComponent<engine::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(alignment);
  text.SetRaycastTarget(false);
  // Long texts shrink to their box instead of running out of it.
  text.SetResizeTextRange(fontSize / 2, fontSize);
  text.SetResizeTextForBestFit(true);
  return text;
}

engine::Text& QuestWidgets::Phrase(const std::string& name, engine::GameObject& parent,
                                   engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                   int fontSize, int idPhrase) {
  engine::Text& text = Label(name, parent, anchor, size, position, fontSize);
  text.gameObject().AddComponent<Sentences>().idPhrase = idPhrase;
  return text;
}

engine::Image& QuestWidgets::Bar(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                                 engine::Vector2 size, engine::Vector2 position) {
  engine::Image& track = Picture(name, parent, anchor, size, position, kTrack);
  track.SetRaycastTarget(false);
  engine::Image& fill = Picture(name + "Fill", track.gameObject(), {0.5f, 0.5f}, size, {0, 0}, kFill);
  fill.SetRaycastTarget(false);
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill.SetFillOrigin(engine::Image::FillOrigin::Left);
  fill.SetFillAmount(0);
  return fill;
}

}  // namespace freekick
