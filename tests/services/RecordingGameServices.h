#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/GameServicesSdk.h"

namespace freekick {

// Game services that record what was asked of them as "achievement ID", "score BOARD N", "signin",
// "signout", "achievements" and "leaderboards". A sign-in is answered when the test calls Answer (at
// once when `answerAtOnce`), with success unless `signInFails`.
class RecordingGameServices : public engine::sdk::GameServicesSdk {
 public:
  explicit RecordingGameServices(std::vector<std::string>& calls) : calls_(calls) {}

  bool initialized = true;
  bool authenticated = true;
  bool answerAtOnce = true;
  bool signInFails = false;

  void Authenticate(std::function<void(bool)> = {}) override {
    calls_.push_back("signin");
    if (answerAtOnce) Answer();
  }
  void Answer() {
    initialized = true;
    authenticated = !signInFails;
    if (authenticated) {
      OnSignInSucceeded.Raise();
    } else {
      OnSignInFailed.Raise();
    }
  }
  void SignOut() override {
    calls_.push_back("signout");
    authenticated = false;
  }
  bool isInitialized() const override { return initialized; }
  bool isAuthenticated() const override { return authenticated; }
  void ReportProgress(std::string_view id, double, std::function<void(bool)> = {}) override {
    calls_.push_back("achievement " + std::string(id));
  }
  void ReportScore(long score, std::string_view board, std::function<void(bool)> = {}) override {
    calls_.push_back("score " + std::string(board) + " " + std::to_string(score));
  }
  void ShowAchievementsUI() override { calls_.push_back("achievements"); }
  void ShowLeaderboardUI(std::string_view = {}) override { calls_.push_back("leaderboards"); }

 private:
  std::vector<std::string>& calls_;
};

}  // namespace freekick
