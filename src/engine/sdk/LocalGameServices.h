#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/GameServicesSdk.h"

namespace engine::sdk {

// Game services kept on this machine: sign-in answers as configured after a short delay, and the
// achievements and leaderboards live in a JSON file in the data folder, replaced atomically on every
// change. The achievements and leaderboard screens are drawn by the game's UI from screen().
class LocalGameServices : public GameServicesSdk {
 public:
  struct Settings {
    bool signInSucceeds = true;
    float signInDelay = 0.5f;
    std::string file = "gameservices.json";
  };
  // config.json "sdk": {"gameServices": {"signIn": "succeed" | "fail", "signInDelay", "file"}}.
  static Settings SettingsFromConfig();

  struct Achievement {
    std::string id;
    double progress = 0;
    bool unlocked = false;
  };
  struct Score {
    long score = 0;
    std::string date;
  };
  enum class Screen { None, Achievements, Leaderboard };

  // Leaderboards keep this many best scores each.
  static constexpr size_t kScoresKept = 20;

  explicit LocalGameServices(Settings settings);
  ~LocalGameServices() override;

  void Authenticate(std::function<void(bool)> callback = {}) override;
  void SignOut() override;
  bool isInitialized() const override { return initialized_; }
  bool isAuthenticated() const override { return authenticated_; }
  void ReportProgress(std::string_view achievementId, double progress,
                      std::function<void(bool)> callback = {}) override;
  void ReportScore(long score, std::string_view boardId, std::function<void(bool)> callback = {}) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI(std::string_view boardId = {}) override;

  // What the screens show, read from the file.
  std::vector<Achievement> achievements();
  std::vector<Score> scores(std::string_view boardId);
  std::vector<std::string> boards();
  Screen screen() const { return screen_; }
  const std::string& screenBoard() const { return screenBoard_; }
  void CloseUI() { screen_ = Screen::None; }

  std::filesystem::path path() const;
  Settings& settings() { return settings_; }

 private:
  bool Refuse(std::string_view what, const std::function<void(bool)>& callback) const;
  nlohmann::json& Data();
  void Save();

  Settings settings_;
  bool initialized_ = false;
  bool authenticated_ = false;
  bool signingIn_ = false;
  std::vector<std::function<void(bool)>> waiting_;
  Screen screen_ = Screen::None;
  std::string screenBoard_;
  std::optional<nlohmann::json> data_;
  std::filesystem::path loadedFrom_;
};

}  // namespace engine::sdk
