#include <gtest/gtest.h>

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
    EXPECT_EQ(read[i].time.size(), 20u) << read[i].time;
  }
  auto text = Files::Read(dataDir() / "analytics.jsonl");
  ASSERT_TRUE(text);
  EXPECT_NE(
      text->find(R"("name":"Monetization","parameters":{"action":"Video","label":"Extra shots","value":0})"),
      std::string::npos)
      << *text;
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

}  // namespace
}  // namespace engine::sdk
