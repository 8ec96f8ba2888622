/*
 * Checks the quest queries in both directions against the save store: values saved directly are
 * read by a script, and values set by a script are read back directly. Slots run from 0 to 2.
 */
#include <gtest/gtest.h>

#include "app/QueriesFixture.h"
#include "app/QuestQueries.h"
#include "core/SerializationManager.h"
#include "engine/platform/Files.h"

namespace freekick {
namespace {

class QuestQueriesTest : public QueriesFixture {
 protected:
  void SetUp() override {
    QueriesFixture::SetUp();
    RegisterQuestQueries();
  }
};

TEST_F(QuestQueriesTest, ASlotReadsItsQuestAndStepsFromTheSaveStore) {
  // In an empty store a valid slot still has a value, none or 0, so these expectations hold.
  EXPECT_EQ(Run("expect quest 0 == none\nexpect questStep 2 == 0\n"), 0) << err.str();
  SerializationManager::SaveFile("questSlot1", "goals_06");
  SerializationManager::SaveFile("stepSlot1", 4);
  EXPECT_EQ(Run("expect quest 1 == goals_06\nexpect questStep 1 == 4\n"), 0) << err.str();
  EXPECT_EQ(Run("set quest 2 bullseye_04\nset questStep 2 3\n"), 0) << err.str();
  EXPECT_EQ(SerializationManager::ReadFileString("questSlot2", ""), "bullseye_04");
  EXPECT_EQ(SerializationManager::ReadFileInt("stepSlot2", 0), 3);
}

TEST_F(QuestQueriesTest, ASlotOutsideTheThreeHasNoValueAndCannotBeSet) {
  // Slot 3 has no value at all, so even a comparison with none fails.
  EXPECT_EQ(Run("expect quest 3 == none\n"), 1);
  EXPECT_EQ(Run("expect questStep -1 == 0\n"), 1);
  for (const char* script : {"set quest 3 goals_06\n", "set questStep x 1\n", "set questStep 0 many\n"}) {
    SCOPED_TRACE(script);
    EXPECT_EQ(Run(script), 2);
  }
  // A refused set must not leave a save file behind for the slot.
  EXPECT_FALSE(engine::Files::Exists(dir.path() / "questSlot3.dat"));
}

}  // namespace
}  // namespace freekick
