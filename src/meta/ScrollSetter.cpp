/*
 * Brings the map to the player's latest level and offers what to play next. Each enable schedules
 * SetCurrentPos by the name registered in Awake; it finds the node of the last unlocked level,
 * scrolls to it and hands the level to OpenNextLevel. If no node matches, neither step happens.
 */
#include "meta/ScrollSetter.h"

#include "core/GuiManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "meta/LevelSetter.h"
#include "meta/PanelManager.h"
#include "meta/PreGameSetter.h"
#include "meta/StarsSetter.h"
#include "play/LevelInfo.h"
#include "play/LevelManager.h"

namespace freekick {

void ScrollSetter::Awake() {
  scrollRect = GetComponent<engine::ScrollRect>();
  if (scrollRect) {
    content = scrollRect->content();
    viewport = scrollRect->viewport();
  }
  RegisterOperation("SetCurrentPos", &ScrollSetter::SetCurrentPos);
}

void ScrollSetter::OnEnable() {
  Invoke("SetCurrentPos", 0.5f);
}

void ScrollSetter::SetCurrentPos() {
  engine::RectTransform* target = GetCurrentLevelPos();
  if (!target) return;
  ScrollFocus(*target);
  OpenNextLevel(LevelManager::GetLastLevelUnlocked());
}

engine::RectTransform* ScrollSetter::GetCurrentLevelPos() const {
  const LevelInfo* last = LevelManager::GetLastLevelUnlocked();
  if (!last) return nullptr;
  for (LevelSetter* node : levels) {
    if (node && node->level && node->level->levelId.find(last->levelId) != std::string::npos) {
      return node->gameObject().GetComponent<engine::RectTransform>();
    }
  }
  return nullptr;
}

// The content's pivot is its top-left corner, so nodes below the top have negative y.
void ScrollSetter::ScrollFocus(engine::RectTransform& target) {
  if (!scrollRect || !content || !viewport) return;
  const engine::Vector2 h = viewport->size() * 0.5f;
  const engine::Vector2 c = content->size();
  const engine::Vector3 local = content->transform().InverseTransformPoint(target.transform().position());
  const engine::Vector2 p = engine::Vector2{local.x, local.y} + target.size() * 0.25f;
  float nx = engine::Mathf::Clamp01(p.x / (c.x - h.x));
  // The vertical position counts from the bottom, hence the 1 minus. With a viewport 800 high,
  // content 2000 high and p.y at -1000, this gives 1 - 1000/1600 = 0.375, and the correction below
  // makes it 0.375 + 0.375 * 0.2 = 0.45.
  float ny = 1 - engine::Mathf::Clamp01(p.y / -(c.y - h.y));
  nx = nx - (1 - nx) * (h.x / c.x);
  ny = ny + ny * (h.y / c.y);
  // The corrections can leave the range, as an nx of 0 becomes -h.x / c.x, so both values are
  // clamped again.
  scrollRect->SetNormalizedPosition({engine::Mathf::Clamp01(nx), engine::Mathf::Clamp01(ny)});
}

bool ScrollSetter::CheckPanels() const {
  for (const engine::GameObject* panel : dontOpenWithThisPanels) {
    if (panel && panel->activeSelf()) return true;
  }
  return false;
}

void ScrollSetter::OpenNextLevel(LevelInfo* level) {
  if (!level || CheckPanels() || !level->unlock()) return;
  LevelInfo* event = nullptr;
  for (LevelInfo* e : level->lockEvents) {
    if (e && e->unlock()) {
      event = e;
      break;
    }
  }
  // The first unlocked event in list order decides: if unplayed it goes before the level,
  // otherwise the level itself is offered.
  LevelInfo* candidate = !event || event->played() ? level : event;
  // Stars are checked before lives, so the lives panel is offered only for a level the player has
  // the stars for.
  if (StarsSetter::stars < candidate->requiredStars) return;
  if (GuiManager::lives() <= 0) {
    PanelManager::ShowLivesPanel.Raise();
    return;
  }
  PreGameSetter::OpenPreGame.Raise(candidate);
}

}  // namespace freekick
