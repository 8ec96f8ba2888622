/*
 * Builds the current level's box group from a named template, frozen, and releases it at the next
 * new turn. activeBoxes carries the pending release from Init to NewTurn, so later turns leave the
 * group alone.
 */
#include "play/BoxManager.h"

#include "engine/core/Engine.h"
#include "physics/Shoot.h"
#include "play/BoxContent.h"
#include "play/GameManager.h"
#include "play/PrefabRegistry.h"

namespace freekick {

void BoxManager::Start() {
  Init();
  NewTurn();
}

void BoxManager::OnEnable() {
  Shoot::EventDidPrepareNewTurn.Add(this, &BoxManager::NewTurn);
  Reset.Add(this, &BoxManager::Init);
}

void BoxManager::OnDisable() {
  Shoot::EventDidPrepareNewTurn.Remove(this, &BoxManager::NewTurn);
  Reset.Remove(this, &BoxManager::Init);
}

void BoxManager::Init() {
  if (boxes) engine::Destroy(boxes);
  // Cleared before the early returns, so that a level without boxes keeps no pointer to the
  // destroyed group.
  boxes = nullptr;
  const LevelInfo* level = GameManager::currentLevel;
  if (!level || !level->boxes) return;
  const engine::Prefab* prefab = PrefabRegistry::Find(level->boxesPrefab);
  if (!prefab) {
    // An empty template name is accepted silently; only a name that finds nothing is logged.
    if (!level->boxesPrefab.empty())
      engine::Log::Warning("Boxes: no group template \"" + level->boxesPrefab + "\"");
    return;
  }
  const engine::Vector3 at = boxesPos ? boxesPos->transform().position() : transform().position();
  boxes = &engine::Instantiate(*prefab, at, glm::identity<engine::Quaternion>());
  if (auto* content = boxes->GetComponent<BoxContent>()) content->SetFrozen(true);
  activeBoxes = true;
}

void BoxManager::NewTurn() {
  if (!activeBoxes) return;
  activeBoxes = false;
  // activeBoxes can still be set from an earlier group when Init returned early, hence this second
  // check.
  if (!boxes) return;
  if (auto* content = boxes->GetComponent<BoxContent>()) content->SetFrozen(false);
}

}  // namespace freekick
