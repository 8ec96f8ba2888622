#pragma once

#include <memory>
#include <vector>

#include "play/LevelInfo.h"

namespace freekick {

// The registry of levels: every record of the asset folder "Levels" in file-name order (the play order),
// loaded on first access and kept for the life of the app, and the level chosen for play.
class LevelManager {
 public:
  using Levels = std::vector<std::unique_ptr<LevelInfo>>;
  static constexpr const char* kAssetFolder = "Levels";

  static Levels& levels();
  // Replaces the list; links between the new records must already be set.
  static void SetLevels(Levels list);
  // Forgets the list and the current level, so the next access loads again (tests).
  static void Unload();

  // Empty until the pre-game screen or the endless button chooses a level.
  static inline LevelInfo* currentLevel = nullptr;

  static LevelInfo* GetCurrentLevel() { return currentLevel; }
  // The record just before the first locked one (the frontier of progress on the map); the last record
  // when all are open; null when the first record is locked or there is none.
  static LevelInfo* GetLastLevelUnlocked();
  // The record with this asset name, or null.
  static LevelInfo* Find(std::string_view assetName);
};

}  // namespace freekick
