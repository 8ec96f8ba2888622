/*
 * Logs events through the local analytics sink and reads the file back, comparing it with what was
 * logged and with the sink's own copy in memory. Each event becomes one line of JSON in the data
 * folder, in the order logged. The tests also cover what threatens that file: deferred writes, a
 * line cut off by a crash, growth past the size cap and a link put in its place. When writes are
 * deferred, the sink has to be finished before the file is read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/sdk/LocalAnalytics.h"

namespace engine::sdk {
namespace {

using Parameters = std::vector<AnalyticsParameter>;

class AnalyticsTest : public SdkFixture {};

TEST_F(AnalyticsTest, LinesWrittenAndReadBack) {
  LocalAnalytics sink("analytics.jsonl");
  sink.Initialize();
  AnalyticsSdk& sdk = sink;
  sdk.LogEvent("Level_3", "Start", "", -1);
  sdk.LogEvent("Monetization", "Video", "Extra shots", 0);
  sdk.LogEvent("RateMe", "Rate 4", " ", 7);
  sdk.LogEvent("Quest", {{"action", std::string("Done")}, {"id", 12LL}});

  const std::vector<AnalyticsEvent> read = LocalAnalytics::ReadFile(dataDir() / "analytics.jsonl");
  ASSERT_EQ(read.size(), 4u);
  // A value of -1 leaves the parameter out while 0 is kept, and so is a label of one space. Order
  // matters, since vectors compare element by element.
  const Parameters expected[] = {
      {{"action", std::string("Start")}},
      {{"action", std::string("Video")}, {"label", std::string("Extra shots")}, {"value", 0LL}},
      {{"action", std::string("Rate 4")}, {"label", std::string(" ")}, {"value", 7LL}},
      {{"action", std::string("Done")}, {"id", 12LL}},
  };
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].name, sink.captured()[i].name);
    EXPECT_EQ(read[i].parameters, expected[i]) << read[i].name;
    EXPECT_EQ(read[i].parameters, sink.captured()[i].parameters);
    // The length of a UTC stamp to the second, such as 2026-01-01T00:00:00Z.
    EXPECT_EQ(read[i].time.size(), 20u) << read[i].time;
  }
  auto text = Files::Read(dataDir() / "analytics.jsonl");
  ASSERT_TRUE(text);
  // The raw text is checked as well, because a writer and a reader that changed together would
  // still agree with each other.
  EXPECT_NE(
      text->find(R"("name":"Monetization","parameters":{"action":"Video","label":"Extra shots","value":0})"),
      std::string::npos)
      << *text;
}

// A window appends behind the frame: the lines still land whole and in order, and LogEvent leaves the
// file to the workers.
TEST_F(AnalyticsTest, BehindTheFrameLinesLandInTheOrderTheyCame) {
  LocalAnalytics sink("analytics.jsonl");
  Files::SetWriteBehind(true);
  for (int i = 0; i < 200; ++i) sink.LogEvent("Play", "Shot", "", i);
  // Finish comes before the switch back, so the 200 deferred lines are in the file ahead of the
  // one written directly.
  sink.Finish();
  Files::SetWriteBehind(false);
  sink.LogEvent("Play", "End", "", 200);
  const auto read = LocalAnalytics::ReadFile(dataDir() / "analytics.jsonl");
  ASSERT_EQ(read.size(), 201u);
  for (size_t i = 0; i < read.size(); ++i) {
    ASSERT_EQ(read[i].parameters.back(), (AnalyticsParameter{"value", static_cast<long long>(i)})) << i;
  }
}

TEST_F(AnalyticsTest, AppendsAcrossRunsAndSkipsATornLine) {
  {
    LocalAnalytics first;
    first.LogEvent("Play", "Start", "", 1);
  }
  {
    std::FILE* f = std::fopen((dataDir() / "analytics.jsonl").c_str(), "a");
    std::fputs(R"({"time":"2026-01-01T00:00:00Z","name":"Pl)", f);  // a crash in the middle of a line
    std::fclose(f);
  }
  LocalAnalytics second;
  // The torn line has no newline at its end, so this event has to start a line of its own; joined
  // to the torn one, it would be lost as well.
  second.LogEvent("Play", "End", "", 2);
  LogCapture log;
  const auto read = LocalAnalytics::ReadFile(second.path());
  ASSERT_EQ(read.size(), 2u) << "only the torn line is lost";
  EXPECT_EQ(read[1].parameters[0], (AnalyticsParameter{"action", std::string("End")}));
  EXPECT_TRUE(log.Contains("unreadable"));
}

TEST_F(AnalyticsTest, MemoryOnlySinkWritesNoFile) {
  LocalAnalytics memory("");
  memory.LogEvent("Global Levels", "Win", "", -1);
  ASSERT_EQ(memory.captured().size(), 1u);
  EXPECT_TRUE(memory.path().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dataDir()));
}

// A long-lived install keeps at most two files of the cap, and memory keeps only the recent events.
TEST_F(AnalyticsTest, FileRotatesAtItsCapAndMemoryStaysBounded) {
  const size_t cap = 2000;
  LocalAnalytics sink("analytics.jsonl", cap);
  // A line takes over 50 bytes, so 1000 of them far exceed two files of 2000 bytes: the file turns
  // many times and the oldest events are dropped.
  for (int i = 0; i < 1000; ++i) sink.LogEvent("Play", "Start", "", i);
  EXPECT_EQ(sink.captured().size(), LocalAnalytics::kCaptureLimit);
  EXPECT_EQ(std::get<long long>(sink.captured().back().parameters.back().value), 999);
  const auto current = LocalAnalytics::ReadFile(sink.path());
  const auto previous = LocalAnalytics::ReadFile(dataDir() / "analytics.jsonl.1");
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(previous.empty());
  EXPECT_LE(std::filesystem::file_size(sink.path()), cap);
  EXPECT_LE(std::filesystem::file_size(dataDir() / "analytics.jsonl.1"), cap);
  EXPECT_EQ(std::get<long long>(current.back().parameters.back().value), 999) << "the newest line is kept";
  EXPECT_EQ(std::get<long long>(previous.back().parameters.back().value) + 1,
            std::get<long long>(current.front().parameters.back().value))
      << "no line lost at the turn";
}

TEST_F(AnalyticsTest, TheLogIsNeverWrittenThroughALink) {
  // Lies next to the data folder as data-outside, still inside the test's temporary folder.
  const auto outside = dataDir().parent_path() / (dataDir().filename().string() + "-outside");
  { std::ofstream(outside) << "keep"; }
  std::filesystem::create_symlink(outside, dataDir() / "analytics.jsonl");
  LogCapture log;
  LocalAnalytics sink;
  sink.LogEvent("Play", "Start", "", 1);
  sink.LogEvent("Play", "Start", "", 2);
  EXPECT_EQ(*Files::Read(outside), "keep");
  EXPECT_EQ(log.Count("cannot open"), 1u) << "said once";
  std::filesystem::remove(outside);
}

}  // namespace
}  // namespace engine::sdk
