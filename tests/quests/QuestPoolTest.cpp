/*
 * Checks the shipped quest data rather than the quest code: each record must load, have an id that
 * cannot be confused with another, and read properly in both languages. The pool as a whole must
 * offer the expected kinds of quest and enough that can always be drawn. SetUp clears the static
 * lists and starts the dictionary, and the tests then read the pool through QuestManager and the
 * texts through QuestText.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/GuiManager.h"
#include "core/SentencesReader.h"
#include "core/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Preferences.h"
#include "quests/QuestManager.h"
#include "quests/QuestText.h"

namespace freekick {
namespace {

// The quest pool the game ships, read with the shipped catalog and phrase file.
class QuestPoolTest : public TempDataFolder {
 protected:
  void SetUp() override {
    TempDataFolder::SetUp();
    // Preferences are held in memory across tests, so they are read again now that the base set-up
    // has prepared this test's folder.
    engine::Preferences::Reload();
    GuiManager::UnloadLists();
    QuestManager::UnloadQuests();
    world_.CreateGameObject("Dictionary").AddComponent<SentencesReader>();
    // The dictionary loads when its component starts, which takes one step of the world. The check
    // after it stops a test early instead of letting every phrase fail.
    world_.Step(1.0 / 60.0);
    ASSERT_TRUE(SentencesReader::instance && SentencesReader::instance->dictLoaded);
  }
  // The lists are static, so without this the shipped pool and catalog would still be loaded when
  // the next test begins.
  void TearDown() override {
    QuestManager::UnloadQuests();
    GuiManager::UnloadLists();
    engine::Preferences::Reload();
    TempDataFolder::TearDown();
  }

  engine::World world_;
};

// Sorts a quest by the words in its id, ignoring case, and then by its fields. The order decides
// mixed cases: "consecutive" wins over an item, an item wins over an area, and an id with both
// "goals" and "points" counts as goals.
std::string Kind(const QuestInfo& quest) {
  std::string id = quest.questId;
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char first.
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool consecutive = id.find("consecutive") != std::string::npos;
  if (id.find("goals") != std::string::npos) {
    if (consecutive) return "consecutive goals";
    if (quest.itemAsset.size()) return "goals wearing an item";
    if (quest.area != Area::None) return std::string("goals in ") + std::string(AreaName(quest.area));
    return "goals";
  }
  if (id.find("points") != std::string::npos)
    return quest.itemAsset.empty() ? "points" : "points wearing an item";
  if (id.find("bullseye") != std::string::npos)
    return consecutive ? "consecutive target hits" : "target hits";
  return "nothing";
}

TEST_F(QuestPoolTest, EveryRecordLoadsAndNoIdCanBeMistakenForAnother) {
  // The capture must exist before quests() is called, because SetUp unloaded the pool and that
  // call loads it and logs any faulty record.
  engine::LogCapture log;
  const std::vector<QuestInfo>& pool = QuestManager::quests();
  EXPECT_FALSE(log.Contains("Quests/")) << "a record was refused or has a faulty field";
  ASSERT_GE(pool.size(), 20u);
  for (const QuestInfo& a : pool) {
    SCOPED_TRACE(a.questId);
    // Slots hold "none" when empty; an id containing it would count as an empty slot.
    EXPECT_EQ(a.questId.find("none"), std::string::npos);
    // Ids are matched by containment, so with "goals_06" and "goals_06_long" in one pool a slot
    // holding the shorter could be read as the longer. Each pair is tried both ways round.
    for (const QuestInfo& b : pool) {
      // Skipping by address rather than by id means two records with the same id still meet and
      // fail.
      if (&a == &b) continue;
      EXPECT_EQ(b.questId.find(a.questId), std::string::npos) << "contained in " << b.questId;
    }
    // Below one step the text would also keep its #VAR# placeholder unfilled.
    EXPECT_GE(a.steps, 1);
    EXPECT_GT(a.reward, 0);
    EXPECT_TRUE(engine::Assets::Resolve(a.icon, {".png"}).has_value()) << a.icon;
    if (!a.itemAsset.empty()) {
      const ItemInfo* item = a.item();
      ASSERT_NE(item, nullptr) << a.itemAsset;
      // The player can get it: owned from the start or for sale in the customization screen.
      EXPECT_TRUE(item->unlockedAtStart || item->priceInSC > 0 || item->priceInHC > 0) << a.itemAsset;
    }
    EXPECT_NE(Kind(a), "nothing");
  }
}

TEST_F(QuestPoolTest, ThePoolHasEveryKindBothRewardsAndAlwaysACandidateToDraw) {
  std::set<std::string> kinds;
  std::set<QuestInfo::rewards> rewards;
  int alwaysDrawable = 0;
  for (const QuestInfo& quest : QuestManager::quests()) {
    kinds.insert(Kind(quest));
    rewards.insert(quest.rewardType);
    // The number drawn is at most 99 and a quest qualifies when its ratio is at least that number,
    // so 99 is enough for every draw, while 98 would miss when 99 comes up.
    alwaysDrawable += quest.ratio >= 99 ? 1 : 0;
  }
  for (const char* kind : {"goals", "goals in Top", "goals in Left", "goals in Right", "goals in CornerLeft",
                           "goals in CornerRight", "goals wearing an item", "consecutive goals", "points",
                           "points wearing an item", "target hits", "consecutive target hits"}) {
    EXPECT_TRUE(kinds.count(kind)) << "no quest of the kind " << kind;
  }
  // The two are lives and hardCoins; a pool that pays in only one of them would give a set of size
  // 1.
  EXPECT_EQ(rewards.size(), 2u);
  // A claim excludes the quests of the two other slots, so three always-drawable quests keep every
  // draw from coming up empty.
  EXPECT_GE(alwaysDrawable, 3);
}

TEST_F(QuestPoolTest, EveryQuestTextIsWrittenInBothLanguagesWithNothingLeftToFill) {
  for (int language : {1, 2}) {
    engine::Preferences::SetInt(std::string(SentencesReader::kLanguageKey), language);
    for (const QuestInfo& quest : QuestManager::quests()) {
      SCOPED_TRACE(testing::Message() << quest.questId << ", language " << language);
      // A quest with translationId 0 shows its questName, which is the same in every language.
      EXPECT_GT(quest.translationId, 0);
      const std::string text = QuestText::Describe(quest);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find("Unknown"), std::string::npos);
      // A '#' left in the text means a placeholder for which the quest has no value, such as
      // #AREA# on a quest without an area.
      EXPECT_EQ(text.find('#'), std::string::npos) << text;
      EXPECT_EQ(text.find("reserv"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace freekick
