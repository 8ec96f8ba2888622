/*
 * Picks the two outfits once at scene start and puts their textures on the shared materials,
 * leaving a material as it is when the index has no texture.
 */
#include "play/GoalKeeperSetter.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "play/LevelManager.h"

namespace freekick {
namespace {

// Checks the upper bound only; callers rule out negative indexes with Valid. Valid measures
// wearSkins, so with 5 outfits and 3 glove textures, outfit 4 changes the wear and keeps the
// gloves.
void Put(const std::shared_ptr<engine::Material>& material,
         const std::vector<std::shared_ptr<engine::Texture>>& skins, int index) {
  if (material && index < static_cast<int>(skins.size()))
    material->SetMainTexture(skins[static_cast<size_t>(index)]);
}

}  // namespace

bool GoalKeeperSetter::Valid(int index) const {
  return index >= 0 && index < static_cast<int>(wearSkins.size());
}

void GoalKeeperSetter::Start() {
  const LevelInfo* level = LevelManager::GetCurrentLevel();
  if (!level) return;
  const int count = static_cast<int>(wearSkins.size());
  currentGoalKeeperWear =
      level->randomGoalKeeperWear ? engine::Random::Looks().Range(0, count) : level->goalKeeperWear;
  if (Valid(currentGoalKeeperWear)) {
    Put(wearGoalKeeperMat, wearSkins, currentGoalKeeperWear);
    Put(glovesMat, glovesSkins, currentGoalKeeperWear);
  }
  currentWallWear = level->randomWallWear ? engine::Random::Looks().Range(0, count) : level->wallWear;
  if (Valid(currentWallWear)) {
    Put(wearWallMat, wearSkins, currentWallWear);
    Put(flagMat, flagSkins, currentWallWear);
  }
}

}  // namespace freekick
