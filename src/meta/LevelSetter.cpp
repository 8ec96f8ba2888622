/*
 * Finds a map node's parts by their place in the hierarchy and paints them from its level's flags.
 * Awake gathers the parts, OnEnable paints both halves, and SetSkin and SetStars repaint one half
 * each from freshly read flags. A touch goes to ActionButton, which checks the unlock flag, the
 * stars and the lives in that order and stops at the first that fails.
 */
#include "meta/LevelSetter.h"

#include <string>

#include "core/GuiManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/MsgManager.h"
#include "meta/PanelManager.h"
#include "meta/Phrase.h"
#include "meta/PreGameSetter.h"
#include "meta/StarsSetter.h"
#include "meta/TweenAnimation.h"
#include "play/LevelInfo.h"

namespace freekick {
namespace {

// The first object below `root` (depth first, `root` itself excluded) that carries a T, active or not.
template <class T>
engine::GameObject* FirstBelow(engine::GameObject& root) {
  for (engine::Transform* child : root.transform().children()) {
    engine::GameObject& go = child->gameObject();
    if (go.GetComponent<T>()) return &go;
    if (engine::GameObject* found = FirstBelow<T>(go)) return found;
  }
  return nullptr;
}

}  // namespace

bool LevelSetter::isEventNode() const {
  return gameObject().name().find("Event") != std::string::npos;
}

void LevelSetter::Awake() {
  FindParts();
  RegisterOperation("ActionButton", &LevelSetter::ActionButton);
  if (button) button->onClick.Add(this, &LevelSetter::ActionButton);
}

void LevelSetter::FindParts() {
  button = GetComponent<engine::Button>();
  indexLabel = gameObject().GetComponentInChildren<engine::Text>(true);
  ballIcon = GetComponent<engine::Image>();
  if (engine::Image* firstImage = gameObject().GetComponentInChildren<engine::Image>(true)) {
    // The order of the toggles found here is the order in which ShowStars lights them.
    starsToggle = firstImage->gameObject().GetComponentsInChildren<engine::Toggle>(true);
  }
  if (!starsToggle.empty()) {
    engine::Transform* holder = starsToggle.front()->transform().parent();
    if (holder) starsParent = &holder->gameObject();
  }
  // The search starts one level above the stars' parent, so the mask and the animation may sit
  // beside it. Without toggles there may be no such place, and both fields keep what they had.
  engine::Transform* around = starsParent ? starsParent->transform().parent() : nullptr;
  if (!around) return;
  // Assigned only when something is found, so a miss does not wipe a value set earlier.
  if (engine::GameObject* masked = FirstBelow<engine::Mask>(around->gameObject())) eventMask = masked;
  if (engine::GameObject* animated = FirstBelow<TweenAnimation>(around->gameObject())) eventScale = animated;
}

void LevelSetter::OnEnable() {
  // Each flag is a read of the save store, and the map wakes every node at once: both parts of the
  // node are shown from one read of each.
  if (!level) return;
  const bool u = level->unlock();
  const bool p = level->played();
  ShowSkin(u, p);
  ShowStars(u, p);
}

void LevelSetter::SetSkin() {
  if (level) ShowSkin(level->unlock(), level->played());
}

void LevelSetter::SetStars() {
  if (level) ShowStars(level->unlock(), level->played());
}

void LevelSetter::ShowSkin(bool u, bool p) {
  const bool event = isEventNode();
  // An event node's label is left as it is, both here and in ShowStars.
  if (!event && indexLabel) indexLabel->gameObject().SetActive(u);
  if (starsParent) starsParent->SetActive(u || p);
  // With both flags true an event node gets the closed tint, while a plain node stays bright once
  // played.
  if (ballIcon) ballIcon->SetColor((event ? u && !p : u || p) ? kOpenTint : kClosedTint);
  const bool attention = u && !p;
  if (eventMask) eventMask->SetActive(attention);
  if (eventScale) eventScale->SetActive(attention);
}

void LevelSetter::ShowStars(bool u, bool p) {
  // ShowSkin hides the stars of such a node, so the star count need not be read.
  if (!(u || p)) return;
  // index counts from 0 and the label from 1.
  if (!isEventNode() && indexLabel) indexLabel->SetText(std::to_string(index + 1));
  const int stars = level->starAmount();
  for (size_t i = 0; i < starsToggle.size(); ++i) {
    // With 2 stars and three toggles, the first two go on and the third off.
    starsToggle[i]->SetIsOn(static_cast<int>(i) < stars);
  }
}

void LevelSetter::ActionButton() {
  if (!level || !level->unlock()) return;
  // A player short of both stars and lives is told about the stars only.
  if (StarsSetter::stars < level->requiredStars) {
    MsgManager::SendMsg(Phrase::WithVar(34, std::to_string(level->requiredStars)));
    return;
  }
  if (GuiManager::lives() <= 0) {
    PanelManager::ShowLivesPanel.Raise();
    return;
  }
  PreGameSetter::OpenPreGame.Raise(level);
}

}  // namespace freekick
