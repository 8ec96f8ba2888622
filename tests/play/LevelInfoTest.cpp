/*
 * Checks what completing a level stores, pays and opens, and how the level list finds its last
 * open record. The fixtures write level records, LevelManager loads them on demand, and
 * CompleteLevel then updates stars, balances, locks and story milestones, which the tests read
 * back through the managers. Stars, played flags and locks belong to the store and not to the
 * loaded record, so they survive an unload.
 */
#include <gtest/gtest.h>

#include "core/GuiManager.h"
#include "play/PlayFixture.h"
#include "engine/core/World.h"
#include "engine/sdk/Services.h"
#include "rewards/RouletteManager.h"
#include "services/GameServicesManager.h"
#include "services/RecordingGameServices.h"

namespace freekick {
namespace {

class LevelInfoTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    WriteEquipment(1.0f, 1.0f);
    // The first level opens the other two on completion; the second closes the event when it
    // starts.
    WriteLevel("Level000", {{"unlockedAtStart", true}, {"unlockLevels", {"Level001", "LevelEvent00"}}});
    WriteLevel("Level001", {{"lockEvents", {"LevelEvent00"}}});
    WriteLevel("LevelEvent00");
  }
  // The three balances belong to two managers; one comparable value checks them together, so a
  // payment missing from any of them fails.
  struct Wallet {
    int coins, hardCoins, tickets;
    bool operator==(const Wallet&) const = default;
  };
  static Wallet Balances() {
    return {GuiManager::coins(), GuiManager::hardCoins(), RouletteManager::tickets()};
  }
};

TEST_F(LevelInfoTest, StarsOnlyRiseAndRewardsArePaidWhileNoStarIsStored) {
  struct Case {
    int storedStars;
    int stars;
    int starsAfter;
    bool paid;
  };
  const Case cases[] = {
      {0, 2, 2, true},   // first completion
      {2, 3, 3, false},  // better again: more stars, no currency
      {3, 1, 3, false},  // worse: nothing changes
      {0, 0, 0, true},   // a pass below the first threshold stores no star...
      {-1, 1, 1, true},  // ...and a stored value below zero counts as never completed
  };
  for (const Case& c : cases) {
    LevelInfo& level = Level("Level000");
    // Writes the starting state directly, bypassing completion, so nothing is paid here.
    level.SetStarAmount(c.storedStars);
    // Balances add up over the cases, so each case is measured from its own start.
    const Wallet before = Balances();
    level.CompleteLevel(c.stars);
    EXPECT_EQ(level.starAmount(), c.starsAfter) << c.storedStars << " then " << c.stars;
    const Wallet expected =
        c.paid ? Wallet{before.coins + 15, before.hardCoins + 2, before.tickets + 1} : before;
    EXPECT_EQ(Balances(), expected) << c.storedStars << " then " << c.stars;
  }
}

TEST_F(LevelInfoTest, AZeroStarPassPaysAgainAtTheNextCompletion) {
  LevelInfo& level = Level("Level000");
  level.CompleteLevel(0);
  level.CompleteLevel(0);
  // Twice 15, 2 and 1: zero stars leave the level counting as never completed, so both passes pay.
  // The one-star pass pays a third time and stores a star, after which three stars add no
  // currency.
  EXPECT_EQ(Balances(), (Wallet{30, 4, 2}));
  level.CompleteLevel(1);
  level.CompleteLevel(3);
  EXPECT_EQ(Balances(), (Wallet{45, 6, 3}));
}

TEST_F(LevelInfoTest, EachBalanceRaisesItsChangeEventOncePerPayment) {
  int coins = 0, hard = 0, tickets = 0;
  auto a = GuiManager::OnChangeCoins.Add([&] { ++coins; });
  auto b = GuiManager::OnChangeHardCoins.Add([&] { ++hard; });
  auto c = RouletteManager::OnTicketsChanged.Add([&] { ++tickets; });
  // The first completion pays and raises the events; the second improves the stars but pays
  // nothing, so each counter stays at 1.
  Level("Level000").CompleteLevel(2);
  Level("Level000").CompleteLevel(3);
  // The handlers refer to local counters and must be gone before the test returns.
  GuiManager::OnChangeCoins.Remove(a);
  GuiManager::OnChangeHardCoins.Remove(b);
  RouletteManager::OnTicketsChanged.Remove(c);
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(hard, 1);
  EXPECT_EQ(tickets, 1);
}

TEST_F(LevelInfoTest, BootsCoinFactorRoundsHalvesToEven) {
  struct Case {
    float coinsFactor;
    int softCoins;
    int reward;
  };
  // 1.5 x 15 = 22.5 goes to 22 and 1.5 x 5 = 7.5 goes to 8, the even neighbour each time. A factor
  // below 1 doesn't lower the reward: 0.5 x 15 still pays 15.
  const Case cases[] = {{1.5f, 15, 22}, {1.5f, 5, 8},   {2.0f, 7, 14},
                        {1.0f, 15, 15}, {0.5f, 15, 15}, {1.25f, 10, 12}};
  for (const Case& c : cases) {
    GuiManager::UnloadLists();
    WriteEquipment(1.0f, c.coinsFactor);
    LevelInfo& level = Level("Level000");
    level.softCoins = c.softCoins;
    EXPECT_EQ(level.CoinReward(), c.reward) << c.coinsFactor << " x " << c.softCoins;
  }
  LevelInfo& level = Level("Level000");
  level.softCoins = 15;
  GuiManager::UnloadLists();
  WriteEquipment(1.0f, 1.5f);
  // The payment itself must use the rounded reward, not the level's plain 15.
  level.CompleteLevel(1);
  EXPECT_EQ(GuiManager::coins(), 22);
}

TEST_F(LevelInfoTest, CompletionOpensTheFollowUpsEveryTimeAndTheNextStartClosesEvents) {
  LevelInfo& first = Level("Level000");
  LevelInfo& next = Level("Level001");
  LevelInfo& event = Level("LevelEvent00");
  EXPECT_TRUE(first.unlock());
  EXPECT_FALSE(next.unlock());
  EXPECT_FALSE(event.unlock());

  first.CompleteLevel(3);
  EXPECT_TRUE(next.unlock());
  EXPECT_TRUE(event.unlock());

  // Never played, the event closes anyway when the next story level starts.
  next.CloseEvents();
  EXPECT_FALSE(event.unlock());
  EXPECT_TRUE(next.unlock());

  // A worse completion later still opens the follow-ups again.
  first.CompleteLevel(1);
  EXPECT_TRUE(event.unlock());
  EXPECT_EQ(first.starAmount(), 3);
}

TEST_F(LevelInfoTest, PersistentStateIsReadFromTheStoreEachTime) {
  LevelInfo& level = Level("Level001");
  EXPECT_EQ(level.starAmount(), 0);
  EXPECT_FALSE(level.played());
  level.SetPlayed(true);
  level.SetStarAmount(2);
  // The list owns its records, so the old reference isn't used after this; the level is looked up
  // again and its state has to come from the store.
  LevelManager::Unload();
  EXPECT_TRUE(Level("Level001").played());
  EXPECT_EQ(Level("Level001").starAmount(), 2);
  EXPECT_EQ(SerializationManager::ReadFileString("Level001_stars", ""), "2");
}

TEST_F(LevelInfoTest, MilestonesReportTheAchievementBeforeQueueingTheStory) {
  std::vector<std::string> calls;
  // The recorder and the story hook below append to the same list, which is what makes their order
  // visible.
  engine::sdk::Services::Install(std::make_unique<RecordingGameServices>(calls));
  engine::World world;
  world.CreateGameObject("Services").AddComponent<GameServicesManager>();
  GameServicesManager::isConnected = true;
  ServiceSeams::SetStoryToShow = [&](const std::string& id) { calls.push_back("story " + id); };
  struct Case {
    const char* id;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"Level005", {"story Events"}},
      {"Level014", {"achievement stage1", "story Start2"}},
      {"Level058", {"story End4"}},
      {"Level059", {"achievement stage4", "story StartEnd"}},
      {"Level006", {}},
      {"LevelEvent00", {}},
  };
  for (const Case& c : cases) {
    calls.clear();
    // Built by hand and never loaded: the milestone depends on the id alone.
    LevelInfo level;
    level.levelId = c.id;
    level.CompleteLevel(1);
    level.CompleteLevel(1);  // every completion repeats the milestone
    std::vector<std::string> twice = c.calls;
    twice.insert(twice.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(calls, twice) << c.id;
  }
  GameServicesManager::isConnected = false;
  // The recorder writes into a local list, so it is removed before that list goes away.
  engine::sdk::Services::Reset();
}

TEST_F(LevelInfoTest, WithoutGameServicesTheStoryIsStillQueued) {
  LevelInfo level;
  level.levelId = "Level013";
  level.CompleteLevel(2);
  EXPECT_EQ(ServiceSeams::storyToShow, "End1");
}

// Kept apart from LevelInfoTest, whose SetUp writes three levels that would upset the list sizes
// checked here.
class LastLevelUnlockedTest : public PlayFixture {};

TEST_F(LastLevelUnlockedTest, IsTheRecordBeforeTheFirstLockedOne) {
  struct Case {
    std::vector<bool> unlocked;
    int expected;  // index, -1 for none
  };
  // The search stops at the first locked record: with open, open, locked, open the answer is index
  // 1, not 3. A locked first record or an empty list gives null.
  const Case cases[] = {
      {{true, true, false, true}, 1}, {{true, true, true}, 2}, {{false, true}, -1}, {{}, -1}, {{true}, 0}};
  for (const Case& c : cases) {
    LevelManager::Levels list;
    for (size_t i = 0; i < c.unlocked.size(); ++i) {
      auto level = std::make_unique<LevelInfo>();
      level->levelId = "Case" + std::to_string(i);
      level->unlockedAtStart = c.unlocked[i];
      list.push_back(std::move(level));
    }
    // Taken before the list is moved; the pointer stays valid because the move hands over
    // ownership and leaves the records in place.
    LevelInfo* expected = c.expected < 0 ? nullptr : list[static_cast<size_t>(c.expected)].get();
    LevelManager::SetLevels(std::move(list));
    EXPECT_EQ(LevelManager::GetLastLevelUnlocked(), expected) << c.expected;
  }
}

TEST_F(LastLevelUnlockedTest, AnUnknownLinkIsLeftOutAndTheRestLoads) {
  WriteLevel("Level000", {{"unlockLevels", {"Level001", "Nowhere"}}});
  WriteLevel("Level001");
  ASSERT_EQ(LevelManager::levels().size(), 2u);
  ASSERT_EQ(Level("Level000").unlockLevels.size(), 1u);
  // A link points at the loaded record itself, not at a copy.
  EXPECT_EQ(Level("Level000").unlockLevels[0], &Level("Level001"));
  // The remaining checks fix the defaults of a record that names neither value: scoring by area,
  // and thresholds of 500, 800 and 1200.
  EXPECT_EQ(Level("Level001").goalFactor, 0);
  EXPECT_EQ(Level("Level000").starLevels, (std::vector<int>{500, 800, 1200}));
}

}  // namespace
}  // namespace freekick
