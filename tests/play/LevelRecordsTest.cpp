// Checks the authored levels in assets/Levels as the game loads them.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/TempDataFolder.h"
#include "engine/platform/Assets.h"
#include "play/LevelManager.h"

namespace freekick {
namespace {

// The progress read here (unlocks) comes from a fresh save store.
class LevelRecordsTest : public TempDataFolder {
 protected:
  // The level registry is static and outlives a single test, so it is dropped before the suite to
  // keep levels loaded by other suites out, and again afterwards so that none of these reach them.
  // Nothing here loads it explicitly: the first call to levels() or Find does.
  static void SetUpTestSuite() { LevelManager::Unload(); }
  static void TearDownTestSuite() { LevelManager::Unload(); }

  // A story id is "Level" plus exactly three digits: "Level007" passes, "LevelUnlimited" fails on
  // its length. The length test comes first, so begin() + 5 stays inside the string.
  static bool IsStory(const LevelInfo& level) {
    return level.levelId.size() == 8 && level.levelId.rfind("Level", 0) == 0 &&
           std::all_of(level.levelId.begin() + 5, level.levelId.end(), ::isdigit);
  }
  // Keeps the registry's order, which the tests below rely on when they index by level number. The
  // pointers belong to the registry and end with LevelManager::Unload.
  static std::vector<LevelInfo*> Story() {
    std::vector<LevelInfo*> out;
    for (auto& level : LevelManager::levels()) {
      if (IsStory(*level)) out.push_back(level.get());
    }
    return out;
  }
};

TEST_F(LevelRecordsTest, IdsAreUniqueNamedAfterTheirFilesAndOfAKnownKind) {
  std::set<std::string> ids;
  int endless = 0;
  for (auto& level : LevelManager::levels()) {
    // insert reports false in second when the id is already in the set.
    EXPECT_TRUE(ids.insert(level->levelId).second) << "duplicate " << level->levelId;
    EXPECT_EQ(level->levelId, level->assetName);
    EXPECT_TRUE(IsStory(*level) || level->isEvent() || level->unlimited) << level->levelId;
    endless += level->unlimited ? 1 : 0;
  }
  // IsStory cannot match the endless level, so this count also catches a second one added under
  // another name.
  EXPECT_EQ(endless, 1);
}

TEST_F(LevelRecordsTest, SixtyStoryLevelsComeFirstInPlayOrderWithTheFirstOpen) {
  const auto& levels = LevelManager::levels();
  // An assertion rather than an expectation, since the loop indexes the first 60 entries.
  ASSERT_GE(levels.size(), 60u);
  for (size_t i = 0; i < 60; ++i) {
    char id[16];
    // Pads to three digits, so i = 7 gives "Level007". The number equals the position, which ties
    // the order in the registry to the order of play.
    std::snprintf(id, sizeof id, "Level%03zu", i);
    EXPECT_EQ(levels[i]->levelId, id);
    EXPECT_EQ(levels[i]->unlockedAtStart, i == 0) << id;
  }
  // With no progress saved, the one story level open from the start is also the furthest one
  // unlocked.
  EXPECT_EQ(LevelManager::GetLastLevelUnlocked(), levels[0].get());
}

TEST_F(LevelRecordsTest, EveryLinkResolves) {
  // Compares the raw records with what the registry made of them. The counts agree only if the
  // loader kept one entry for each name in the file; a record without the field counts as an empty
  // list.
  for (const engine::Assets::Record& record : engine::Assets::LoadRecordFolder(LevelManager::kAssetFolder)) {
    const LevelInfo* level = LevelManager::Find(record.name);
    ASSERT_NE(level, nullptr) << record.name;
    EXPECT_EQ(level->unlockLevels.size(), record.data().value("unlockLevels", nlohmann::json::array()).size())
        << record.name;
    EXPECT_EQ(level->lockEvents.size(), record.data().value("lockEvents", nlohmann::json::array()).size())
        << record.name;
  }
}

TEST_F(LevelRecordsTest, StoryLevelsOpenTheNextAndCloseWhatThePreviousOpened) {
  const std::vector<LevelInfo*> story = Story();
  ASSERT_EQ(story.size(), 60u);
  // Nothing precedes the first level, so it has nothing to close. The loop skips its lockEvents
  // check for the same reason.
  EXPECT_TRUE(story[0]->lockEvents.empty());
  int events = 0;
  for (size_t i = 0; i < story.size(); ++i) {
    const LevelInfo& level = *story[i];
    // The bounds test must come first: for i = 59 it stops the expression before story[60] is
    // read. The link has to appear exactly once, so a doubled entry fails as well.
    const bool opensNext = i + 1 < story.size() && std::count(level.unlockLevels.begin(),
                                                              level.unlockLevels.end(), story[i + 1]) == 1;
    EXPECT_EQ(opensNext, i + 1 < story.size()) << level.levelId;
    for (const LevelInfo* opened : level.unlockLevels) {
      // Besides the next story level only events may be opened. The last level compares against
      // nullptr, which leaves events alone.
      EXPECT_TRUE(opened == (i + 1 < story.size() ? story[i + 1] : nullptr) || opened->isEvent())
          << level.levelId << " opens " << opened->levelId;
      events += opened->isEvent() ? 1 : 0;
    }
    if (i == 0) continue;
    // The events opened by level i - 1 are the ones level i must close. They are gathered in
    // order, and the vector comparison below is sensitive to that order.
    std::vector<const LevelInfo*> expected;
    for (const LevelInfo* opened : story[i - 1]->unlockLevels) {
      if (opened->assetName.find("Event") != std::string::npos) expected.push_back(opened);
    }
    // The copy only turns the elements into pointers to const, so that both sides have the same
    // type.
    EXPECT_EQ(std::vector<const LevelInfo*>(level.lockEvents.begin(), level.lockEvents.end()), expected)
        << level.levelId;
  }
  // Without one opened event the closing checks above would compare empty lists and prove nothing.
  EXPECT_GE(events, 1);
}

TEST_F(LevelRecordsTest, EventAndEndlessLevelsOpenAndCloseNothing) {
  for (auto& level : LevelManager::levels()) {
    if (IsStory(*level)) continue;
    EXPECT_TRUE(level->unlockLevels.empty()) << level->levelId;
    EXPECT_TRUE(level->lockEvents.empty()) << level->levelId;
    // The endless level is open from the start, while an event waits for a story level to open it.
    EXPECT_EQ(level->unlockedAtStart, level->unlimited) << level->levelId;
  }
}

TEST_F(LevelRecordsTest, LimitsThresholdsAndScoringAreConsistent) {
  for (auto& level : LevelManager::levels()) {
    const std::string& id = level->levelId;
    if (level->unlimited) {
      EXPECT_EQ(level->shoots, 0) << id;
      EXPECT_EQ(level->secs, 0) << id;
    } else {
      // Comparing two booleans for inequality acts as an exclusive or: 10 shots with 0 seconds
      // passes, while both positive or both zero fails.
      EXPECT_NE(level->shoots > 0, level->secs > 0) << id << ": exactly one of shoots and secs";
    }
    // Asserted because starLevels[0] is read below, which an empty list would not allow.
    ASSERT_EQ(level->starLevels.size(), 3u) << id;
    // is_sorted accepts equal neighbours, so two stars may share a threshold.
    EXPECT_TRUE(std::is_sorted(level->starLevels.begin(), level->starLevels.end())) << id;
    EXPECT_GT(level->starLevels[0], 0) << id;
    EXPECT_EQ(level->scoreTarget, level->starLevels[0]) << id << ": a pass earns a star";
    EXPECT_GE(level->goalKeeperLevel, 0) << id;
    EXPECT_LE(level->goalKeeperLevel, 12) << id;
    // The spot is given as fractions of an area, hence the range from 0 to 1 on both axes.
    EXPECT_TRUE(level->posX >= 0 && level->posX <= 1 && level->posZ >= 0 && level->posZ <= 1) << id;
    if (level->scoreOnlyInDianas) {
      EXPECT_TRUE(level->dianasInGoal) << id << ": target-only scoring needs the targets in the goal";
      EXPECT_EQ(level->goalFactor, 0) << id << ": a goal factor would score the goals anyway";
    }
    // The flag and the template name must agree: a name without the flag fails just as a flag
    // without a name does.
    EXPECT_EQ(level->boxes, !level->boxesPrefab.empty()) << id;
  }
}

TEST_F(LevelRecordsTest, TheCurveRisesAndStagesAreGated) {
  const std::vector<LevelInfo*> story = Story();
  ASSERT_EQ(story.size(), 60u);
  EXPECT_EQ(story[0]->goalKeeperLevel, 0);
  EXPECT_EQ(story[59]->goalKeeperLevel, 12);
  // A stage is 15 levels. For stage 1, level 15 must ask for more stars and pay more coins than
  // level 0, while its keeper is compared with that of level 14, the one just before, and may
  // equal it.
  for (size_t stage = 1; stage < 4; ++stage) {
    EXPECT_GT(story[stage * 15]->requiredStars, story[(stage - 1) * 15]->requiredStars) << stage;
    EXPECT_GE(story[stage * 15]->goalKeeperLevel, story[stage * 15 - 1]->goalKeeperLevel) << stage;
    EXPECT_GT(story[stage * 15]->softCoins, story[stage * 15 - 15]->softCoins) << stage;
  }
  int timed = 0, walls = 0, random = 0, boxes = 0, targetsOnly = 0, counted = 0;
  for (const LevelInfo* level : story) {
    // A bool adds 0 or 1, so each sum is the number of story levels with that feature.
    timed += level->secs > 0;
    walls += level->wall;
    random += level->randomPos;
    boxes += level->boxes;
    targetsOnly += level->scoreOnlyInDianas;
    counted += level->goalFactor > 0;
  }
  for (int count : {timed, walls, random, boxes, targetsOnly, counted}) EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace freekick
