/*
 * Signs in to the local game services with a chosen answer and checks what may be done afterwards.
 * The answer comes after a delay, so tests step time between Authenticate and their checks; after
 * a failed sign-in, reports and screens are refused. Accepted progress and scores go to a file in
 * the data folder, which a later instance reads back, whereas the sign-in itself is not kept.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/sdk/LocalGameServices.h"

namespace engine::sdk {
namespace {

class GameServicesTest : public SdkFixture {
 protected:
  static LocalGameServices::Settings Answering(bool succeeds) {
    LocalGameServices::Settings s;
    s.signInSucceeds = succeeds;
    s.signInDelay = 0.3f;
    return s;
  }
};

TEST_F(GameServicesTest, FailedSignInRefusesReports) {
  LocalGameServices services(Answering(false));
  int failedEvents = 0, succeededEvents = 0;
  auto failed = services.OnSignInFailed.Add([&] { ++failedEvents; });
  auto succeeded = services.OnSignInSucceeded.Add([&] { ++succeededEvents; });
  std::vector<bool> answers;
  services.Authenticate([&](bool ok) { answers.push_back(ok); });
  EXPECT_FALSE(services.isInitialized());
  Seconds(0.5);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(failedEvents, 1);
  EXPECT_EQ(succeededEvents, 0);
  // Initialized means that the sign-in has been answered, not that it succeeded.
  EXPECT_TRUE(services.isInitialized());
  EXPECT_FALSE(services.isAuthenticated());

  std::vector<bool> reports;
  services.ReportScore(1200, "rank", [&](bool ok) { reports.push_back(ok); });
  services.ReportProgress("stage1", 100, [&](bool ok) { reports.push_back(ok); });
  services.ShowAchievementsUI();
  // No frames pass after the reports, so a refusal has to call back at once.
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));
  EXPECT_EQ(services.screen(), LocalGameServices::Screen::None);
  EXPECT_FALSE(Files::Exists(services.path())) << "nothing is kept for a player who is not signed in";
}

TEST_F(GameServicesTest, AchievementsAndScoresSurviveARestart) {
  {
    LocalGameServices services(Answering(true));
    services.Authenticate();
    services.Authenticate();  // a second request while signing in waits for the same answer
    Seconds(0.5);
    ASSERT_TRUE(services.isAuthenticated());
    services.ReportProgress("stage1", 40, {});
    services.ReportProgress("stage1", 20, {});
    services.ReportProgress("Varlop", 100, {});
    for (long score : {300L, 900L, 500L}) services.ReportScore(score, "rank", {});
    services.ShowLeaderboardUI("rank");
    EXPECT_EQ(services.screen(), LocalGameServices::Screen::Leaderboard);
    EXPECT_EQ(services.screenBoard(), "rank");
  }
  // The first instance is gone by now, so everything below comes from the file, and it can be read
  // before signing in.
  LocalGameServices again(Answering(true));
  const auto achievements = again.achievements();
  ASSERT_EQ(achievements.size(), 2u);
  // Matched by id, so the check does not depend on the order of the achievements.
  for (const auto& a : achievements) {
    if (a.id == "stage1") {
      EXPECT_DOUBLE_EQ(a.progress, 40) << "progress never goes back";
      EXPECT_FALSE(a.unlocked);
    } else {
      EXPECT_EQ(a.id, "Varlop");
      EXPECT_TRUE(a.unlocked);
    }
  }
  const auto scores = again.scores("rank");
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0].score, 900);
  EXPECT_EQ(scores[2].score, 300);
  EXPECT_FALSE(scores[0].date.empty());
  EXPECT_EQ(again.boards(), std::vector<std::string>{"rank"});
  EXPECT_FALSE(again.isAuthenticated()) << "a new run signs in again";
}

TEST_F(GameServicesTest, DamagedFileStartsEmpty) {
  LocalGameServices services(Answering(true));
  // Well-formed JSON of the wrong shape: numbers in place of achievements and a text as score.
  // Parsing alone would let it through, so the types have to be checked too.
  ASSERT_TRUE(Files::WriteAtomic(services.path(),
                                 R"({"achievements": [1, 2], "leaderboards": {"rank": [{"score": "x"}]}})"));
  EXPECT_TRUE(services.achievements().empty());
  EXPECT_TRUE(services.scores("rank").empty());
}

TEST_F(GameServicesTest, SignInAnswerFromConfig) {
  ASSERT_TRUE(Files::WriteAtomic(assetsDir() / "config.json",
                                 R"({"sdk": {"gameServices": {"signIn": "fail", "signInDelay": 0.1}}})"));
  Config::Reload();
  // Starts as true, so that a callback that never runs fails the test as well.
  bool answer = true;
  Services::gameServices().Authenticate([&](bool ok) { answer = ok; });
  Seconds(0.3);
  EXPECT_FALSE(answer);
  EXPECT_FALSE(Services::gameServices().isAuthenticated());
}

}  // namespace
}  // namespace engine::sdk
