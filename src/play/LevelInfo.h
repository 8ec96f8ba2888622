#pragma once

#include <string>
#include <vector>

namespace engine {
class RecordReader;
}

namespace freekick {

// One playable level: its rules, its set-up, its first-completion rewards and the levels it opens, as
// authored in "Levels/<levelId>.json". The player's progress on it (stars, unlocked, played) is not held
// here but read through to the save store under keys that start with the level id.
class LevelInfo {
 public:
  LevelInfo() = default;
  LevelInfo(const LevelInfo&) = delete;
  LevelInfo& operator=(const LevelInfo&) = delete;

  std::string levelId;
  bool showRewardedVideo = false;
  // The name of a box group template (PrefabRegistry); empty for none.
  std::string boxesPrefab;
  bool boxes = false;
  bool dianasInGoal = false;
  bool dianasOutGoal = false;
  bool dianasInMovement = false;
  bool scoreOnlyInDianas = false;
  int stadio = 0;
  int requiredStars = 0;
  bool unlockedAtStart = false;
  bool unlimited = false;
  int shoots = 0;
  int secs = 0;
  int scoreTarget = 0;
  int goalFactor = 1;
  int goalKeeperLevel = 0;
  bool wall = false;
  bool randomPos = false;
  float posX = 0.0f;
  float posZ = 0.0f;
  std::vector<int> starLevels{0, 0, 0};
  bool hideGoalKeeper = false;
  int goalKeeperWear = 0;
  bool randomGoalKeeperWear = false;
  int wallWear = 0;
  bool randomWallWear = false;
  int softCoins = 0;
  int hardCoins = 0;
  int tickets = 0;
  // Not owned: every record lives in LevelManager's list for the life of the app.
  std::vector<LevelInfo*> unlockLevels;
  std::vector<LevelInfo*> lockEvents;

  // The record's file name without ".json"; other records name a level by it.
  std::string assetName;

  int starAmount() const;
  void SetStarAmount(int value);
  bool unlock() const;
  void SetUnlock(bool value);
  bool played() const;
  void SetPlayed(bool value);

  // Books a passed level with 0 to 3 stars: the first completion pays the rewards, stars only rise,
  // the follow-up levels open, and the milestone levels report their achievement and story.
  void CompleteLevel(int stars);
  void CloseEvents();

  // The first-completion coins: softCoins, times the worn boots' coinsFactor when that is above 1.
  int CoinReward() const;
  bool isEvent() const;

  // The fields of the record; links are left to the registry, which knows every record.
  void Read(engine::RecordReader& reader, const std::string& name);
};

}  // namespace freekick
