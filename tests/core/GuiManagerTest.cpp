/*
 * Exercises the lives counter, the two balances and the item lists through GuiManager's static
 * calls. The money and lives tests write through the setters, then read back through the getters
 * or straight from the save store while listeners count the change events. The list tests write
 * JSON records before they first ask for a list, because that first access loads it and later ones
 * return the same records until UnloadLists. The events are static and outlive a test, so each
 * listener is removed before the variables it captures go out of scope.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/CatalogFixture.h"
#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/core/Log.h"

namespace freekick {
namespace {

using GuiManagerTest = CatalogFixture;

TEST_F(GuiManagerTest, AFreshInstallHasFullLivesAndNoMoney) {
  // Nothing has been saved yet, so these are the values the getters fall back on.
  EXPECT_EQ(GuiManager::lives(), 10);
  EXPECT_EQ(GuiManager::coins(), 0);
  EXPECT_EQ(GuiManager::hardCoins(), 0);
}

TEST_F(GuiManagerTest, LivesAreStoredWithinZeroAndTheMaximumAndEveryWriteIsAnnounced) {
  struct Case {
    int written;
    int stored;
  };
  // 10 and 0 are the bounds themselves and must pass unchanged; 12 is cut to 10, and INT32_MIN is
  // raised to 0 like any other negative.
  for (Case c : {Case{12, 10}, Case{10, 10}, Case{-1, 0}, Case{0, 0}, Case{7, 7}, Case{INT32_MIN, 0}}) {
    SCOPED_TRACE(c.written);
    std::vector<int> seen;
    auto sub = GuiManager::OnChangeLives.Add([&] { seen.push_back(GuiManager::lives()); });
    GuiManager::SetLives(c.written);
    // The listener holds a reference to this round's vector. Left in place, it would push into a
    // destroyed object on the next round's SetLives.
    GuiManager::OnChangeLives.Remove(sub);
    // Raised once, after the save: the listener already reads the stored value.
    EXPECT_EQ(seen, std::vector<int>{c.stored});
    // Read as raw text on purpose: lives() clamps as well, so only the file shows that SetLives
    // had already bounded the value before saving it.
    EXPECT_EQ(SerializationManager::ReadFileString("lives", ""), std::to_string(c.stored));
  }
  // A full refill bought at 3 lives adds the maximum and lands on it.
  GuiManager::SetLives(3);
  GuiManager::SetLives(GuiManager::lives() + GuiManager::maxLives);
  EXPECT_EQ(GuiManager::lives(), 10);
}

TEST_F(GuiManagerTest, BalancesAreStoredUnchangedAndEachWriteIsAnnouncedEvenWithoutAChange) {
  // Function pointers let the same steps run for both currencies; other is the event that has to
  // stay silent meanwhile.
  struct Balance {
    const char* key;
    int (*get)();
    void (*set)(int);
    engine::Event<>* changed;
    engine::Event<>* other;
  };
  const Balance balances[] = {
      {"coins", GuiManager::coins, GuiManager::SetCoins, &GuiManager::OnChangeCoins,
       &GuiManager::OnChangeHardCoins},
      {"hardCoins", GuiManager::hardCoins, GuiManager::SetHardCoins, &GuiManager::OnChangeHardCoins,
       &GuiManager::OnChangeCoins},
  };
  for (const Balance& b : balances) {
    SCOPED_TRACE(b.key);
    int raised = 0;
    int otherRaised = 0;
    auto sub = b.changed->Add([&] { ++raised; });
    auto otherSub = b.other->Add([&] { ++otherRaised; });
    b.set(250);
    b.set(250);
    EXPECT_EQ(raised, 2);
    b.set(-40);  // no bounds: the shop checks funds before it spends
    EXPECT_EQ(b.get(), -40);
    b.set(0);
    EXPECT_EQ(b.get(), 0);
    // Two writes of 250, then -40 and 0, make four writes and so four announcements, although one
    // of them changed nothing.
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(otherRaised, 0);
    b.changed->Remove(sub);
    b.other->Remove(otherSub);
  }
}

// Rewards on a full purse hold at the largest balance instead of wrapping to a debt.
TEST_F(GuiManagerTest, RewardsSaturateInsteadOfWrapping) {
  // Only 5 below the limit, so adding 100 would overshoot by 95; the sum is held at INT_MAX.
  GuiManager::SetCoins(INT_MAX - 5);
  GuiManager::AddCoins(100);
  EXPECT_EQ(GuiManager::coins(), INT_MAX);
  GuiManager::SetHardCoins(INT_MAX);
  GuiManager::AddHardCoins(1);
  EXPECT_EQ(GuiManager::hardCoins(), INT_MAX);
  // The excess of the capped reward is not remembered: a deduction counts from INT_MAX itself.
  GuiManager::AddHardCoins(-10);
  EXPECT_EQ(GuiManager::hardCoins(), INT_MAX - 10);
}

// Whatever lives.dat holds, the stock reads within 0..maxLives (-5 kept the pre-game screen shut).
TEST_F(GuiManagerTest, LivesAreClampedOnRead) {
  const std::pair<const char*, int> cases[] = {
      {"-5", 0}, {"3", 3}, {"999", GuiManager::maxLives}, {"-2147483648", 0}};
  for (const auto& [stored, read] : cases) {
    // Saving the text directly goes past the bounds in SetLives, so only the clamp in the getter
    // can bring the value into range.
    SerializationManager::SaveFile("lives", std::string_view(stored));
    EXPECT_EQ(GuiManager::lives(), read) << stored;
  }
}

TEST_F(GuiManagerTest, EachListIsLoadedOnceInFileNameOrder) {
  // Names compare character by character, not as numbers: b10 comes before b2 because '1' sorts
  // below '2'. The files are written in another order, so writing order cannot explain the result.
  WriteItem("Balls", "b2");
  WriteItem("Balls", "b10");
  WriteItem("Balls", "a1");
  BallInfo::Items& first = GuiManager::balls();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->itemId, "a1");
  EXPECT_EQ(first[1]->itemId, "b10");
  EXPECT_EQ(first[2]->itemId, "b2");
  // Kept as an address so the later comparison can tell the same record from an equal one loaded
  // again.
  const BallInfo* firstRecord = first[0].get();

  // A record added afterwards is not seen: the list is the one loaded first, records and all.
  WriteItem("Balls", "c3");
  BallInfo::Items& second = GuiManager::balls();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].get(), firstRecord);

  // An absent folder gives an empty list, and nothing is worn.
  EXPECT_TRUE(GuiManager::hats().empty());
  EXPECT_EQ(HatInfo::GetSelected(), nullptr);
}

TEST_F(GuiManagerTest, RecordsCarryTheirAuthoredFields) {
  // The file name and the itemId differ here, which shows that assetName comes from the file and
  // itemId from the record.
  WriteRecord("Balls", "ball_fire",
              {{"itemId", "fireball"},
               {"itemName", "Fireball"},
               {"itemDescription", "Score x1.5"},
               {"starAmount", 3},
               {"icon", "Icons/Balls/fire"},
               {"skin", "Textures/Balls/fire"},
               {"priceInSC", 0},
               {"priceInHC", 120},
               {"skinHD", "Textures/Balls/fire_hd"},
               {"scoreFactor", 1.5},
               {"overShoot", true},
               {"fx", "fire"}});
  // Leaves out most fields, so the checks on plain below also pin their defaults, such as one
  // star.
  WriteRecord("Balls", "ball_plain", {{"itemId", "plain"}, {"fx", 5}});
  WriteRecord("Skins", "dark", {{"itemId", "dark"}, {"index", 2}, {"skinColor", "brown"}});
  WriteRecord("Equipations", "shirt", {{"itemId", "shirt"}, {"index", 4}, {"subSkinIndex", 1}});
  WriteRecord("Boots", "boots",
              {{"itemId", "boots"}, {"index", 3}, {"coinsFactor", 2}, {"starAmount", "two"}});

  const BallInfo& fire = *GuiManager::balls()[0];
  EXPECT_EQ(fire.assetName, "ball_fire");
  EXPECT_EQ(fire.itemId, "fireball");
  EXPECT_EQ(fire.itemName, "Fireball");
  EXPECT_EQ(fire.itemDescription, "Score x1.5");
  EXPECT_EQ(fire.starAmount, 3);
  EXPECT_EQ(fire.icon, "Icons/Balls/fire");
  EXPECT_EQ(fire.skin, "Textures/Balls/fire");
  EXPECT_EQ(fire.priceInHC, 120);
  EXPECT_EQ(fire.skinHD, "Textures/Balls/fire_hd");
  EXPECT_FLOAT_EQ(fire.scoreFactor, 1.5f);
  EXPECT_TRUE(fire.overShoot);
  EXPECT_EQ(fire.fx, BallInfo::Effects::fire);

  const BallInfo& plain = *GuiManager::balls()[1];
  EXPECT_EQ(plain.fx, BallInfo::Effects::gamma);  // by number
  EXPECT_EQ(plain.starAmount, 1);
  EXPECT_FALSE(plain.overShoot);

  EXPECT_EQ(GuiManager::skins()[0]->index, 2);
  EXPECT_EQ(GuiManager::skins()[0]->skinColor, SkinInfo::skins::brown);
  EXPECT_EQ(GuiManager::equipations()[0]->index, 4);
  EXPECT_EQ(GuiManager::equipations()[0]->subSkinIndex, 1);

  // The capture has to exist before boots() loads the list, since the bad field is reported while
  // loading. After UnloadLists the references fire and plain must no longer be used.
  engine::LogCapture log;
  GuiManager::UnloadLists();
  const BootInfo& boots = *GuiManager::boots()[0];
  EXPECT_EQ(boots.index, 3);
  EXPECT_FLOAT_EQ(boots.coinsFactor, 2.0f);
  EXPECT_EQ(boots.starAmount, 1);  // a field of the wrong type keeps its default and is reported
  EXPECT_TRUE(log.Contains("starAmount"));
}

TEST_F(GuiManagerTest, ItemsAreFoundByTheirRecordName) {
  WriteItem("Hats", "cap");
  WriteItem("Balls", "comet");
  // Addresses are compared, so FindItem has to return the record the list owns. It looks across
  // kinds, here hats and balls.
  EXPECT_EQ(GuiManager::FindItem("cap"), GuiManager::hats()[0].get());
  EXPECT_EQ(GuiManager::FindItem("comet"), GuiManager::balls()[0].get());
  EXPECT_EQ(GuiManager::FindItem("missing"), nullptr);
}

}  // namespace
}  // namespace freekick
