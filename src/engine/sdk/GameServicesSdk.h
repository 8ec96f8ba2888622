#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"

namespace engine::sdk {

// Sign-in, achievements, leaderboards and their screens. Reports need a signed-in player; otherwise
// they are refused (the callback gets false) and nothing is kept.
class GameServicesSdk {
 public:
  virtual ~GameServicesSdk() = default;

  // Initializes the SDK and signs the player in; the answer comes later, to the callback and as one
  // of the two events.
  virtual void Authenticate(std::function<void(bool)> callback = {}) = 0;
  virtual void SignOut() = 0;
  virtual bool isInitialized() const = 0;
  virtual bool isAuthenticated() const = 0;

  // Progress in percent; 100 or more unlocks the achievement.
  virtual void ReportProgress(std::string_view achievementId, double progress,
                              std::function<void(bool)> callback = {}) = 0;
  virtual void ReportScore(long score, std::string_view boardId, std::function<void(bool)> callback = {}) = 0;
  virtual void ShowAchievementsUI() = 0;
  // An empty board shows every leaderboard.
  virtual void ShowLeaderboardUI(std::string_view boardId = {}) = 0;

  Event<> OnSignInSucceeded;
  Event<> OnSignInFailed;
};

}  // namespace engine::sdk
