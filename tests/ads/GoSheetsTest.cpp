/*
 * Checks how GoSheets fetches a sheet, holds it and answers requests for single cells through
 * callbacks. Ask sends a request and returns a record that the callback fills in later, and
 * Answered runs frames until that has happened. The server's hit counts show whether an answer
 * came from a new download or from the held sheet.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/GoSheets.h"
#include "engine/core/Time.h"

namespace freekick {
namespace {

class GoSheetsTest : public AdsFixture {
 protected:
  struct Answer {
    std::string url;
    int column = 0, row = 0;
    std::string value;
    // Stays at -1 until the callback has run, which is how Answered tells a pending request from
    // one answered with an empty value.
    std::int64_t frame = -1;
  };

  void SetUp() override {
    AdsFixture::SetUp();
    SetPage("two", "a\tb\nc\td");
    SetPage("other", "x\ty");
    SetPage("nothing", "");
    Serve();
    go = &Make("Sheets").AddComponent<GoSheets>();
  }
  Answer& Ask(const std::string& path, int column, int row) {
    answers.push_back(std::make_unique<Answer>());
    // The callback keeps this plain pointer. The records are allocated one by one, so their
    // addresses hold while the vector grows.
    Answer* answer = answers.back().get();
    go->GetCell(Url(path), column, row,
                [answer](const std::string& url, int c, int r, const std::string& value) {
                  *answer = {url, c, r, value, engine::Time::frameCount()};
                });
    return *answer;
  }
  bool Answered(const Answer& answer) {
    return FramesUntil([&answer] { return answer.frame >= 0; });
  }

  GoSheets* go = nullptr;
  std::vector<std::unique_ptr<Answer>> answers;
};

// Columns and rows count from 1: in "a b / c d", column 2 of row 2 is d. Row 3 and column 3 lie
// outside and give an empty value instead of no answer.
TEST_F(GoSheetsTest, OneDownloadServesEveryCellOfTheHeldSheetEachANextFrame) {
  Answer& first = Ask("two", 1, 1);
  ASSERT_TRUE(Answered(first));
  EXPECT_EQ(first.url, Url("two"));
  EXPECT_EQ(first.value, "a");
  EXPECT_EQ(go->cachedURL, Url("two"));

  const std::int64_t asked = engine::Time::frameCount();
  Answer& d = Ask("two", 2, 2);
  Answer& below = Ask("two", 1, 3);
  Answer& beside = Ask("two", 3, 1);
  Frames(1);
  for (const Answer* a : {&d, &below, &beside}) EXPECT_EQ(a->frame, asked + 1);
  EXPECT_EQ(d.column, 2);
  EXPECT_EQ(d.row, 2);
  EXPECT_EQ(d.value, "d");
  EXPECT_EQ(below.value, "");
  EXPECT_EQ(beside.value, "");
  EXPECT_EQ(Hits("two"), 1);
  EXPECT_EQ(go->RowCount(), 2);
}

TEST_F(GoSheetsTest, OnlyOneSheetIsHeldAndAFailedDownloadIsHeldUntilClearCache) {
  // Asking for the other sheet pushes the first one out, so returning to it costs a second
  // download.
  ASSERT_TRUE(Answered(Ask("two", 1, 1)));
  ASSERT_TRUE(Answered(Ask("other", 2, 1)));
  ASSERT_TRUE(Answered(Ask("two", 2, 1)));
  EXPECT_EQ(Hits("two"), 2);
  EXPECT_EQ(Hits("other"), 1);

  for (const char* failing : {"nothing", "missing"}) {
    SCOPED_TRACE(failing);
    Answer& empty = Ask(failing, 1, 1);
    ASSERT_TRUE(Answered(empty));
    EXPECT_EQ(empty.value, "");
    // The page now has content, but the failed result is still held under its address: the value
    // stays empty and the hit count stays 1. ClearCache is what lets the new page be fetched.
    SetPage(failing, "now\tthere");
    Answer& held = Ask(failing, 1, 1);
    ASSERT_TRUE(Answered(held));
    EXPECT_EQ(held.value, "");
    EXPECT_EQ(Hits(failing), 1);
    go->ClearCache();
    EXPECT_EQ(go->cachedURL, "");
    Answer& again = Ask(failing, 2, 1);
    ASSERT_TRUE(Answered(again));
    EXPECT_EQ(again.value, "there");
    EXPECT_EQ(Hits(failing), 2);
  }
}

// The record belongs to the fixture, so it can still be read after the fetcher is destroyed, and
// its frame must still be -1.
TEST_F(GoSheetsTest, ACallbackDiesWithItsFetcher) {
  Answer& pending = Ask("two", 1, 1);
  world().Destroy(&go->gameObject());
  Frames(30);
  EXPECT_EQ(pending.frame, -1);
}

}  // namespace
}  // namespace freekick
