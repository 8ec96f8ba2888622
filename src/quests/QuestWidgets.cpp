/*
 * Creates the UI elements of the quest screens in layers: Element makes a placed rectangle,
 * Picture and Label put an image or a text on it, and Sliced, Phrase and Bar build on those two.
 * Each call creates new objects under the given parent and returns a reference that the caller
 * goes on to style or wire up.
 */
#include "quests/QuestWidgets.h"

#include "core/Sentences.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace freekick {
namespace {

// The generated progress bar's ends.
constexpr float kBarBorder = 24;

}  // namespace

engine::GameObject& QuestWidgets::Element(const std::string& name, engine::GameObject& parent,
                                          engine::Vector2 anchor, engine::Vector2 size,
                                          engine::Vector2 position) {
  engine::GameObject& object = parent.world().CreateGameObject(name, &parent.transform());
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  // With both anchors on one point the element does not stretch with its parent, so the size delta
  // is its actual size.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

engine::Image& QuestWidgets::Picture(const std::string& name, engine::GameObject& parent,
                                     engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                     engine::Color color) {
  engine::Image& image = Element(name, parent, anchor, size, position).AddComponent<engine::Image>();
  // The sprite is left to the caller: Sliced and Bar set theirs right after, and the quest icons
  // get theirs when a quest is shown.
  image.SetColor(color);
  return image;
}

engine::Image& QuestWidgets::Sliced(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                    const std::string& sprite, float border, float scale,
                                    engine::Color color) {
  engine::Image& image = Picture(name, parent, anchor, size, position, color);
  image.SetSprite(engine::Sprite::Load(sprite));
  image.SetType(engine::Image::Type::Sliced);
  // The border counts in sprite pixels and the scale turns it into canvas units: 64 at 0.7 keeps
  // edges of 44.8 units, 48 at 0.45 edges of 21.6.
  image.SetBorder({border, border, border, border});
  image.SetBorderScale(scale);
  return image;
}

engine::Text& QuestWidgets::Label(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                                  engine::Vector2 size, engine::Vector2 position, int fontSize,
                                  engine::TextAnchor alignment, engine::Color color) {
  engine::Text& text = Element(name, parent, anchor, size, position).AddComponent<engine::Text>();
  text.SetColor(color);
  text.SetFontSize(fontSize);
  text.SetAlignment(alignment);
  text.SetRaycastTarget(false);
  // Long texts shrink to their box instead of running out of it.
  text.SetResizeTextRange(fontSize / 2, fontSize);
  // The range set above starts at half the size: a label of 42 may shrink to 21.
  text.SetResizeTextForBestFit(true);
  return text;
}

engine::Text& QuestWidgets::Phrase(const std::string& name, engine::GameObject& parent,
                                   engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                                   int fontSize, int idPhrase) {
  engine::Text& text = Label(name, parent, anchor, size, position, fontSize);
  // The label gets no text here; Sentences supplies it from the phrase number.
  text.gameObject().AddComponent<Sentences>().idPhrase = idPhrase;
  return text;
}

engine::Image& QuestWidgets::Bar(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                                 engine::Vector2 size, engine::Vector2 position) {
  engine::Image& track = Sliced(name, parent, anchor, size, position, "UI/progress_back", kBarBorder);
  track.SetRaycastTarget(false);
  // The fill is a child of the track with the same size and centre, so a full bar covers the track
  // exactly.
  engine::Image& fill =
      Picture(name + "Fill", track.gameObject(), {0.5f, 0.5f}, size, {0, 0}, engine::Color::White());
  fill.SetSprite(engine::Sprite::Load("UI/progress_fill"));
  fill.SetRaycastTarget(false);
  // Filled cuts the image off instead of squeezing it: an amount of 0.75 shows its left three
  // quarters.
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill.SetFillOrigin(engine::Image::FillOrigin::Left);
  fill.SetFillAmount(0);
  return fill;
}

}  // namespace freekick
