/*
 * Loads a level's definition from a record and keeps the player's progress on it in saved storage.
 * Read fills the fixed data, while stars, unlock and played state go through SerializationManager
 * under keys built from levelId, so they are looked up at each call rather than cached here.
 * CompleteLevel ties the two together: it pays the rewards, raises the stars, unlocks the linked
 * levels and triggers story beats.
 */
#include "play/LevelInfo.h"

#include <array>
#include <string_view>

#include "core/BootInfo.h"
#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/core/Math.h"
#include "engine/core/Saturating.h"
#include "engine/platform/RecordReader.h"
#include "play/ServiceSeams.h"
#include "services/GameServicesManager.h"
#include "rewards/RouletteManager.h"

namespace freekick {
namespace {

struct Milestone {
  std::string_view levelId;
  std::string_view achievement;  // empty: none
  std::string_view story;
};

// The story beats at the end of each stage, and the achievement of finishing one.
constexpr std::array<Milestone, 9> kMilestones{{
    {"Level005", "", "Events"},
    {"Level013", "", "End1"},
    {"Level014", "stage1", "Start2"},
    {"Level028", "", "End2"},
    {"Level029", "stage2", "Start3"},
    {"Level043", "", "End3"},
    {"Level044", "stage3", "Start4"},
    {"Level058", "", "End4"},
    {"Level059", "stage4", "StartEnd"},
}};

}  // namespace

int LevelInfo::starAmount() const {
  // The key joins the id and a suffix, such as "Level005_stars", so changing a levelId would
  // detach the saved progress.
  return SerializationManager::ReadFileInt(levelId + "_stars", 0);
}
void LevelInfo::SetStarAmount(int value) {
  SerializationManager::SaveFile(levelId + "_stars", value);
}
bool LevelInfo::unlock() const {
  // The level's own default applies until a value is saved; from then on the saved one wins.
  return SerializationManager::ReadFileBool(levelId + "_unlock", unlockedAtStart);
}
void LevelInfo::SetUnlock(bool value) {
  SerializationManager::SaveFile(levelId + "_unlock", value);
}
bool LevelInfo::played() const {
  return SerializationManager::ReadFileBool(levelId + "_played", false);
}
void LevelInfo::SetPlayed(bool value) {
  SerializationManager::SaveFile(levelId + "_played", value);
}

int LevelInfo::CoinReward() const {
  const BootInfo* boots = BootInfo::GetSelected();
  // Factors of 1 or less change nothing; 50 coins with a factor of 1.2 pay 60.
  if (boots && boots->coinsFactor > 1.0f) {
    return engine::Mathf::RoundToInt(boots->coinsFactor * static_cast<float>(softCoins));
  }
  return softCoins;
}

bool LevelInfo::isEvent() const {
  return levelId.find("Event") != std::string::npos;
}

// The payment test has to run before SetStarAmount, since a stored star is what marks the rewards
// as paid. Unlocks and milestones are not tied to that test and run at each completion.
void LevelInfo::CompleteLevel(int stars) {
  const SerializationManager::Batch booking;
  const int coinReward = CoinReward();
  // No star stored yet also means the rewards were never paid.
  // A reward of nothing is not booked: it would only write a value that did not change.
  if (starAmount() <= 0) {
    // A reward of nothing is not booked: an unchanged balance costs no write.
    if (coinReward != 0) GuiManager::AddCoins(coinReward);
    if (hardCoins != 0) GuiManager::AddHardCoins(hardCoins);
    // The sum saturates, so a very large ticket balance stays at the limit instead of overflowing.
    if (tickets != 0) RouletteManager::SetTickets(engine::Mathf::SaturatingAdd(RouletteManager::tickets(), tickets));
  }
  // Stars only go up: finishing with 1 after an earlier 2 keeps the 2.
  if (starAmount() < stars) SetStarAmount(stars);
  for (LevelInfo* level : unlockLevels) level->SetUnlock(true);

  for (const Milestone& milestone : kMilestones) {
    // Completing Level029, for example, reports "stage2" and sets the story to "Start3"; a level
    // not in the table passes through without effect.
    if (milestone.levelId != levelId) continue;
    if (!milestone.achievement.empty()) GameServicesManager::Report(std::string(milestone.achievement));
    ServiceSeams::SetStoryToShow(std::string(milestone.story));
  }
}

void LevelInfo::CloseEvents() {
  // Storing false also overrides unlockedAtStart, so an event open by default is closed too.
  for (LevelInfo* level : lockEvents) level->SetUnlock(false);
}

// The links to other levels, unlockLevels and lockEvents, are not read here, and CompleteLevel and
// CloseEvents need them filled with valid pointers.
void LevelInfo::Read(engine::RecordReader& reader, const std::string& name) {
  assetName = name;
  reader.Read("levelId", levelId);
  reader.Read("showRewardedVideo", showRewardedVideo);
  reader.Read("boxesPrefab", boxesPrefab);
  reader.Read("boxes", boxes);
  reader.Read("dianasInGoal", dianasInGoal);
  reader.Read("dianasOutGoal", dianasOutGoal);
  reader.Read("dianasInMovement", dianasInMovement);
  reader.Read("scoreOnlyInDianas", scoreOnlyInDianas);
  reader.Read("stadio", stadio);
  reader.Read("requiredStars", requiredStars);
  reader.Read("unlockedAtStart", unlockedAtStart);
  reader.Read("unlimited", unlimited);
  reader.Read("shoots", shoots);
  reader.Read("secs", secs);
  reader.Read("scoreTarget", scoreTarget);
  reader.Read("goalFactor", goalFactor);
  reader.Read("goalKeeperLevel", goalKeeperLevel);
  reader.Read("wall", wall);
  reader.Read("randomPos", randomPos);
  reader.Read("posX", posX);
  reader.Read("posZ", posZ);
  reader.Read("starLevels", starLevels);
  reader.Read("hideGoalKeeper", hideGoalKeeper);
  reader.Read("goalKeeperWear", goalKeeperWear);
  reader.Read("randomGoalKeeperWear", randomGoalKeeperWear);
  reader.Read("wallWear", wallWear);
  reader.Read("randomWallWear", randomWallWear);
  reader.Read("softCoins", softCoins);
  reader.Read("hardCoins", hardCoins);
  reader.Read("tickets", tickets);
}

}  // namespace freekick
