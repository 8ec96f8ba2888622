#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace freekick {

// The one way to the game services (sign-in, leaderboards, achievements). Lives in the boot scene and
// is kept across scene changes. Reports and screens need an initialized SDK and a signed-in player;
// otherwise they are dropped, not queued. At boot it may also load the scene after the boot scene,
// once sign-in has answered or timed out, when the advert mediator leaves that to it.
class GameServicesManager : public engine::Behaviour {
 public:
  static inline GameServicesManager* instance = nullptr;
  static inline bool isConnected = false;
  bool nextLoaded = false;

  // Preferences key: 1 signs in automatically at boot, 0 once the player signed out.
  static constexpr const char* kLoginKey = "GSLogin";
  static constexpr float kAutoLoginDelay = 2;
  static constexpr float kLoadNextTimeout = 5;

  void Login();
  void Logout();
  void AutoLogin();
  bool IsInitialized() const;
  void ShowAchievements();
  void ShowLeaderboards();
  void ReportAchievement(const std::string& id);
  void SubmitScore(const std::string& leaderboard, int score);
  void LoadNext();
  void EndInitializeAdman();
  void OnPlayerConnected();
  void OnPlayerDisconnected();

  // The same calls on the instance, for the play side; nothing happens without one.
  static void Report(const std::string& id);
  static void Submit(const std::string& leaderboard, int score);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CanReport() const;
  void AfterSignInAnswer();
};

}  // namespace freekick
