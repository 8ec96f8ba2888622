/*
 * Covers how items of one kind are worn and unlocked. Selecting an item broadcasts its id on the
 * event of its kind, and each loaded record answers by saving True or False under its id plus
 * "_selected". GetSelected then goes by list order among the worn items. Only loaded records
 * listen, so a test that broadcasts by id must ask GuiManager for the list first.
 */
#include <gtest/gtest.h>

#include "core/CatalogFixture.h"
#include "core/ItemInfo.h"
#include "engine/core/Log.h"

namespace freekick {
namespace {

// Supplies balls with different mixes of the two start flags and a view of the raw saves.
class ItemInfoTest : public CatalogFixture {
 protected:
  // Three balls: the first only owned, the second owned and worn, the third neither.
  void WriteBalls() {
    // The extra fields are merged last, so both flags start as false and only the named one is
    // overridden.
    WriteItem("Balls", "ballA", false, {{"unlockedAtStart", true}});
    WriteItem("Balls", "ballB", true);
    WriteItem("Balls", "ballC", false, {{"selectedAtStart", true}});
  }
  // Looks at the saved strings rather than selected(), so a ball worn merely through its start
  // flags, with nothing saved, is not listed.
  std::vector<std::string> Worn() {
    std::vector<std::string> ids;
    for (const auto& ball : GuiManager::balls()) {
      if (SerializationManager::ReadFileString(ball->itemId + "_selected", "") == "True")
        ids.push_back(ball->itemId);
    }
    return ids;
  }
};

TEST_F(ItemInfoTest, AFreshInstallWearsTheFirstItemOwnedAndWornAtStart) {
  WriteBalls();
  // ballC is worn at start but not owned, so it does not count.
  WriteItem("Balls", "ballD", true);
  ASSERT_NE(BallInfo::GetSelected(), nullptr);
  EXPECT_EQ(BallInfo::GetSelected()->itemId, "ballB");
  // ballB and ballD both qualify; the earlier one in the list wins, at index 1.
  EXPECT_EQ(BallInfo::GetSelectedIndex(), 1);
  EXPECT_TRUE(GuiManager::balls()[0]->unlock());
  EXPECT_FALSE(GuiManager::balls()[0]->selected());
  EXPECT_FALSE(GuiManager::balls()[2]->unlock());
  EXPECT_FALSE(GuiManager::balls()[2]->selected());
}

TEST_F(ItemInfoTest, SelectingAnItemLeavesExactlyItWornAndAnnouncesItOnce) {
  WriteBalls();
  BallInfo& ballC = *GuiManager::balls()[2];
  std::vector<std::string> broadcast;
  int changed = 0;
  bool othersStillWornWhenAnnounced = false;
  auto selectSub = BallInfo::OnSelectBall.Add([&](const std::string& id) { broadcast.push_back(id); });
  auto changedSub = ItemInfo::OnChangedItemSelected.Add([&] {
    ++changed;
    // Raised from within C's own handler: B, handled before C, has already saved False.
    othersStillWornWhenAnnounced = GuiManager::balls()[1]->selected();
  });
  ballC.SelectItem();
  BallInfo::OnSelectBall.Remove(selectSub);
  ItemInfo::OnChangedItemSelected.Remove(changedSub);

  EXPECT_EQ(Worn(), std::vector<std::string>{"ballC"});
  // ballA was not worn before and still gets a saved False: a record answers the broadcast whether
  // or not its state changes.
  EXPECT_EQ(SerializationManager::ReadFileString("ballA_selected", ""), "False");
  EXPECT_EQ(SerializationManager::ReadFileString("ballB_selected", ""), "False");
  // Three records handled the broadcast, but only the one that became worn raises this event.
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(othersStillWornWhenAnnounced);
  EXPECT_EQ(broadcast, std::vector<std::string>{"ballC"});
  EXPECT_EQ(BallInfo::GetSelected(), &ballC);
  EXPECT_EQ(BallInfo::GetSelectedIndex(), 2);
}

TEST_F(ItemInfoTest, SelectionStaysWithinItsKind) {
  WriteItem("Hats", "hat1_cap", true);
  WriteItem("Hats", "hat2_beanie");
  WriteItem("Skins", "fair", true);
  WriteItem("Shorts", "white", true);
  // Hats, skins and shorts each have an event named OnSelectSkin; they are three lists.
  GuiManager::hats()[1]->SelectItem();
  EXPECT_EQ(HatInfo::GetSelected()->itemId, "hat2_beanie");
  EXPECT_EQ(SkinInfo::GetSelected()->itemId, "fair");
  EXPECT_EQ(ShortsInfo::GetSelected()->itemId, "white");
  // Handling the broadcast would have saved True or False here, so the untouched default proves
  // that no skin received it.
  EXPECT_EQ(SerializationManager::ReadFileString("fair_selected", "never written"), "never written");
}

TEST_F(ItemInfoTest, SelectingAnUnknownIdUnwearsTheWholeKind) {
  WriteBalls();
  // Loads the records so that they listen. Without this the broadcast would reach nobody, and
  // ballB would still count as worn through its start flags.
  GuiManager::balls();
  int changed = 0;
  auto sub = ItemInfo::OnChangedItemSelected.Add([&] { ++changed; });
  BallInfo::NotifySelectItem("no such ball");
  ItemInfo::OnChangedItemSelected.Remove(sub);
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(Worn().empty());
  EXPECT_EQ(BallInfo::GetSelected(), nullptr);
  engine::LogCapture log;
  // 0 is also the index of the first item, so the number alone does not tell that nothing is worn;
  // the null from GetSelected and the log do.
  EXPECT_EQ(BallInfo::GetSelectedIndex(), 0);
  EXPECT_TRUE(log.Contains("no item of the kind is worn"));
}

TEST_F(ItemInfoTest, TheEarlierOfTwoWornItemsInListOrderIsTheWornOne) {
  WriteBalls();
  // Saved as C and then A, against list order; the position in the list decides, which gives ballA
  // at index 0.
  SerializationManager::SaveFile("ballC_selected", true);
  SerializationManager::SaveFile("ballA_selected", true);
  EXPECT_EQ(BallInfo::GetSelected()->itemId, "ballA");
  EXPECT_EQ(BallInfo::GetSelectedIndex(), 0);
}

TEST_F(ItemInfoTest, UnlockingAnnouncesTheNewItemAndLockingAnnouncesNothing) {
  WriteBalls();
  BallInfo& ballC = *GuiManager::balls()[2];
  int customize = 0;
  auto sub = ItemInfo::CheckCustomize.Add([&] { ++customize; });
  ballC.SetUnlock(true);
  EXPECT_EQ(customize, 1);
  EXPECT_TRUE(ballC.unlock());
  ballC.SetUnlock(false);
  // Still 1 after locking: the count moves only when an item becomes available.
  EXPECT_EQ(customize, 1);
  EXPECT_FALSE(ballC.unlock());
  // Wearing an item raises no unlock announcement.
  ballC.SelectItem();
  EXPECT_EQ(customize, 1);
  ItemInfo::CheckCustomize.Remove(sub);
}

TEST_F(ItemInfoTest, AnUnloadedRecordNoLongerListens) {
  WriteBalls();
  GuiManager::balls();
  GuiManager::SetBalls({});
  // The old records were destroyed with the list; a broadcast must not reach them.
  BallInfo::NotifySelectItem("ballB");
  // Each record's handler left the event along with the record. One left behind would be called on
  // a destroyed object.
  EXPECT_TRUE(BallInfo::OnSelectBall.empty());
  EXPECT_EQ(SerializationManager::ReadFileString("ballB_selected", "never written"), "never written");
}

}  // namespace
}  // namespace freekick
