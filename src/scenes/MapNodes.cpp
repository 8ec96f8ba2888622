#include "scenes/MapNodes.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/FxSetter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/LevelSetter.h"
#include "meta/Phrase.h"
#include "meta/ScrollSetter.h"
#include "meta/TimeEvent.h"
#include "meta/TweenAnimation.h"
#include "play/LevelManager.h"
#include "scenes/MetaKit.h"
#include "scenes/NodeLock.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kWidth = 1080;
constexpr float kSpacing = 250;  // between story nodes
constexpr float kMargin = 380;   // above the last node and below the first
constexpr float kStoryNode = 200;
constexpr float kEventNode = 170;
constexpr int kStageLength = 15;

// The colours of the four stages' grounds, bottom and top.
const engine::Color kStageColours[4][2] = {
    {{0.13f, 0.50f, 0.22f, 1}, {0.20f, 0.62f, 0.28f, 1}},
    {{0.10f, 0.42f, 0.46f, 1}, {0.16f, 0.55f, 0.55f, 1}},
    {{0.14f, 0.26f, 0.55f, 1}, {0.22f, 0.36f, 0.66f, 1}},
    {{0.30f, 0.16f, 0.46f, 1}, {0.42f, 0.24f, 0.58f, 1}},
};

constexpr float kStageGap = 220;  // extra room between the last node of a stage and the next, for its banner

int Stages(int count) {
  return (count + kStageLength - 1) / kStageLength;
}

// Where story node i sits in the content (x from the middle, y below the top).
Vector2 StoryPosition(int i, int count) {
  const float x = 250.0f * std::sin(static_cast<float>(i) * 0.85f);
  const int stagesAbove = Stages(count) - 1 - i / kStageLength;
  const float y =
      -(kMargin + static_cast<float>(count - 1 - i) * kSpacing + static_cast<float>(stagesAbove) * kStageGap);
  return {x, y};
}

// The line between stage s - 1 and stage s (s >= 1): halfway between their facing nodes.
float StageBoundary(int s, int count) {
  return (StoryPosition(s * kStageLength - 1, count).y + StoryPosition(s * kStageLength, count).y) * 0.5f;
}

// An element placed by its centre at a content position.
GameObject& Place(GameObject& content, const std::string& name, Vector2 at, Vector2 size) {
  GameObject& go = ui::Element(content, name, {0.5f, 1}, size, at);
  return go;
}

std::shared_ptr<engine::Sprite> PathDot() {
  auto dot = std::make_shared<engine::Sprite>();
  if (auto whole = engine::Sprite::Load("UI/map_path")) {
    *dot = *whole;
    dot->uvMax.x = 0.25f;  // one pill of the four
  }
  return dot;
}

// Dots along the gap between two nodes whose radii are `fromRadius` and `toRadius`.
void Dots(GameObject& content, Vector2 from, Vector2 to, float fromRadius, float toRadius, int count) {
  static const std::shared_ptr<engine::Sprite> dot = PathDot();
  const float length = glm::length(to - from);
  if (length <= fromRadius + toRadius) return;
  const Vector2 along = (to - from) / length;
  const Vector2 a = from + along * fromRadius, b = to - along * toRadius;
  for (int k = 1; k <= count; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(count + 1);
    GameObject& go = Place(content, "Path", a + (b - a) * t, {46, 23});
    ui::Panel(go, engine::Color::White()).SetSprite(dot);
  }
}

// Three star marks in an arc under the node; a mark is a toggle whose check graphic is the lit star.
void StarMarks(GameObject& node, float size) {
  GameObject& holder =
      ui::Element(node, "Stars", {0.5f, 0.5f}, {size * 1.2f, size * 0.45f}, {0, -size * 0.52f});
  const float star = size * 0.36f;
  for (int i = 0; i < 3; ++i) {
    const Vector2 at{(static_cast<float>(i) - 1) * star * 0.95f, i == 1 ? -star * 0.18f : 0};
    ui::StarMark(ui::Element(holder, "Star" + std::to_string(i), {0.5f, 0.5f}, {star, star}, at));
  }
}

// The ring that pulses round the node to play next, and the masked shine of an open event.
void Attention(GameObject& node, float size, bool event) {
  if (event) {
    GameObject& shine = ui::Element(node, "EventMask", {0.5f, 0.5f}, {size * 1.25f, size * 1.25f});
    shine.transform().SetSiblingIndex(0);
    ui::SpriteImage(shine, "UI/level_glow", kit::kGold).SetRaycastTarget(false);
    shine.AddComponent<engine::Mask>();
    GameObject& badge =
        ui::Element(node, "EventNew", {0.5f, 0.5f}, {size * 0.8f, size * 0.4f}, {0, size * 0.55f});
    ui::SpriteImage(badge, "UI/badge_new").SetRaycastTarget(false);
    ui::Pulse(badge, 0.9f, 1.08f, 0.6f);
    return;
  }
  GameObject& ring = ui::Element(node, "NextGlow", {0.5f, 0.5f}, {size * 1.45f, size * 1.45f});
  ring.transform().SetSiblingIndex(0);
  ui::SpriteImage(ring, "UI/level_glow").SetRaycastTarget(false);
  ui::Pulse(ring, 0.92f, 1.1f, 0.7f);
}

LevelSetter& Node(GameObject& content, LevelInfo& level, int index, Vector2 at, bool event, int openedBy) {
  const float size = event ? kEventNode : kStoryNode;
  GameObject& node = Place(content, level.levelId, at, {size, size});
  {
    // The node's own parts first, so its number is its first text and its star marks its first toggles.
    ui::SpriteImage(node, event ? "UI/level_node_event" : "UI/level_node");
    GameObject& number = ui::Element(node, "Number", {0.5f, 0.5f}, {size, size * 0.6f}, {0, size * 0.02f});
    engine::Text& label =
        ui::Label(number, "", static_cast<int>(size * 0.42f), engine::TextAnchor::MiddleCenter, kit::kInk);
    label.SetFontStyle(engine::Text::FontStyle::Bold);
    StarMarks(node, size);
    Attention(node, size, event);
    if (event) {
      label.SetText("\u2605");
      label.SetColor(kit::kGold);
    }
    auto& button = node.AddComponent<engine::Button>();
    ui::TapSound(button);
  }
  GameObject& lockIcon = ui::Element(node, "Lock", {0.5f, 0.5f}, {size * 0.5f, size * 0.5f}, {0, 0});
  ui::SpriteImage(lockIcon, "UI/lock").SetRaycastTarget(false);
  auto& setter = node.AddComponent<LevelSetter>();
  setter.index = index;
  setter.level = &level;
  auto& lock = node.AddComponent<NodeLock>();
  lock.level = &level;
  lock.lockIcon = &lockIcon;
  lock.openedBy = openedBy;
  node.GetComponent<engine::Button>()->onClick.Add(&lock, [&lock] { lock.Touched(); });
  return setter;
}

void StageBanner(GameObject& content, int stage, float y) {
  GameObject& banner = Place(content, "Stage" + std::to_string(stage), {0, y}, {620, 155});
  ui::SpriteImage(banner, "UI/ribbon").SetRaycastTarget(false);
  GameObject& caption = ui::Stretch(banner, "Caption");
  engine::RectTransform::Of(caption).SetOffsetMin({0, 18});
  ui::Label(caption, Phrase::WithVar(200, std::to_string(stage)), 58)
      .SetFontStyle(engine::Text::FontStyle::Bold);
}

void StageGround(GameObject& content, int stage, float top, float bottom) {
  GameObject& ground = Place(content, "Ground" + std::to_string(stage), {0, (top + bottom) * 0.5f},
                             {kWidth * 3, top - bottom});
  ui::Gradient(ground, kStageColours[stage % 4][0], kStageColours[stage % 4][1]).SetRaycastTarget(false);
}

// The one hint a touch on a locked node shows above it for a moment, drawn over every node.
void LockedHint(GameObject& content, const std::vector<LevelSetter*>& nodes) {
  GameObject& holder = Place(content, "LockedHintHolder", {0, 0}, {1, 1});
  // Under the node: the locked nodes lie above the open ones, so above them the view may end.
  GameObject& bubble = ui::Element(holder, "LockedHint", {0.5f, 0.5f}, {560, 100}, {0, -150});
  ui::SlicedImage(bubble, "UI/progress_back", 24, 1.4f, kit::kInk).SetRaycastTarget(false);
  engine::Text& text = ui::Label(ui::Stretch(bubble, "LockedHintText"), "", 40);
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  text.SetResizeTextForBestFit(true);
  text.SetResizeTextRange(24, 40);
  auto& close = holder.AddComponent<TimeEvent>();
  close.time = 1.6f;
  close.invokeAt = TimeEvent::magicMethods::OnEnable;
  close.OnTimeEnd.Add(&holder, [&holder] { holder.SetActive(false); });
  // The sound stays on a shown object, as the hint is hidden when it plays.
  GameObject& player = Place(content, "LockedSound", {0, 0}, {1, 1});
  auto& sound = player.AddComponent<engine::AudioSource>();
  sound.SetPlayOnAwake(false);
  sound.SetClip(engine::AudioClip::Load("Sound/star_bad"));
  player.AddComponent<FxSetter>();
  for (LevelSetter* node : nodes) {
    auto* lock = node->GetComponent<NodeLock>();
    lock->hintHolder = &holder;
    lock->hint = &text;
    lock->refusal = &sound;
  }
  holder.SetActive(false);
}

}  // namespace

ScrollSetter& BuildLevelMap(GameObject& parent, float topBar, float bottomBar) {
  std::vector<LevelInfo*> story;
  std::map<const LevelInfo*, const LevelInfo*> opener;  // event level -> the story level that opens it
  std::vector<LevelInfo*> events;
  for (const auto& level : LevelManager::levels()) {
    if (level->unlimited) continue;
    (level->isEvent() ? events : story).push_back(level.get());
  }
  for (LevelInfo* s : story) {
    for (LevelInfo* e : s->unlockLevels) {
      if (e->isEvent()) opener[e] = s;
    }
  }
  const int count = static_cast<int>(story.size());
  const float height = 2 * kMargin + static_cast<float>(std::max(0, count - 1)) * kSpacing +
                       static_cast<float>(std::max(0, Stages(count) - 1)) * kStageGap;

  GameObject& view = ui::Stretch(parent, "MapScroll");
  engine::RectTransform::Of(view).SetOffsetMin({0, bottomBar});
  engine::RectTransform::Of(view).SetOffsetMax({0, -topBar});
  ui::Panel(view, engine::Color{0, 0, 0, 0.001f});
  view.AddComponent<engine::Mask>().SetShowMaskGraphic(false);
  // As wide as the view, so it only scrolls up and down; its pivot is its top-left corner.
  GameObject& content = ui::Stretch(view, "MapContent");
  engine::RectTransform& contentRect = engine::RectTransform::Of(content);
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0, 1});
  contentRect.SetSizeDelta({0, height});
  contentRect.SetAnchoredPosition({0, 0});

  const int stages = Stages(count);
  for (int s = 0; s < stages; ++s) {
    const float bottom = s == 0 ? -height : StageBoundary(s, count);
    const float top = s == stages - 1 ? 0 : StageBoundary(s + 1, count);
    StageGround(content, s, top, bottom);
  }
  for (int i = 0; i + 1 < count; ++i) {
    Dots(content, StoryPosition(i, count), StoryPosition(i + 1, count), kStoryNode * 0.5f, kStoryNode * 0.5f,
         3);
  }

  struct EventPlace {
    LevelInfo* level;
    Vector2 at;
    int openedBy;
  };
  std::vector<EventPlace> eventPlaces;
  std::map<const LevelInfo*, int> besideCount;
  for (LevelInfo* e : events) {
    auto it = opener.find(e);
    if (it == opener.end()) continue;
    int index = 0;
    for (int i = 0; i < count; ++i) {
      if (story[i] == it->second) index = i;
    }
    const Vector2 from = StoryPosition(index, count);
    const float side = from.x > 0 ? -1.0f : 1.0f;
    const int nth = besideCount[it->second]++;
    const Vector2 at{from.x + side * (290.0f + 190.0f * static_cast<float>(nth)), from.y + 60};
    Dots(content, from, at, kStoryNode * 0.5f, kEventNode * 0.5f, 2);
    eventPlaces.push_back({e, at, index + 1});
  }
  // The first banner sits under the first node; the others on the line between two stages, clear of the
  // nodes on both sides.
  for (int s = 0; s < stages; ++s)
    StageBanner(content, s + 1, s == 0 ? StoryPosition(0, count).y - 215 : StageBoundary(s, count));

  ScrollSetter& scroll = [&]() -> ScrollSetter& {
    auto& rect = view.AddComponent<engine::ScrollRect>();
    rect.SetContent(&contentRect);
    rect.SetHorizontal(false);
    return view.AddComponent<ScrollSetter>();
  }();
  for (int i = 0; i < count; ++i)
    scroll.levels.push_back(&Node(content, *story[i], i, StoryPosition(i, count), false, i));
  int eventIndex = 0;
  for (const EventPlace& place : eventPlaces)
    scroll.levels.push_back(&Node(content, *place.level, eventIndex++, place.at, true, place.openedBy));
  LockedHint(content, scroll.levels);
  return scroll;
}

}  // namespace freekick
