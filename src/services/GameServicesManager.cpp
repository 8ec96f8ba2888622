/*
 * Signs the player in at boot and passes reports on to the SDK while signed in. Boot takes one of
 * two paths. If the mediator loads the next scene, Start merely schedules a delayed AutoLogin.
 * Otherwise the end of the mediator's initialization triggers AutoLogin and a timeout, and the
 * first of sign-in answer or timeout loads the scene. The SDK's sign-in events set isConnected,
 * which the report and screen calls check.
 */
#include "services/GameServicesManager.h"

#include "ads/Adman.h"
#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/sdk/Services.h"

namespace freekick {
namespace {

engine::sdk::GameServicesSdk& Sdk() {
  return engine::sdk::Services::gameServices();
}

bool MediatorLoadsNextScene() {
  return Adman::instance && Adman::instance->loadNextScene;
}

}  // namespace

void GameServicesManager::Awake() {
  instance = this;
  RegisterOperation("AutoLogin", &GameServicesManager::AutoLogin);
  RegisterOperation("LoadNext", &GameServicesManager::LoadNext);
}

void GameServicesManager::Start() {
  engine::DontDestroyOnLoad(&gameObject());
  if (MediatorLoadsNextScene()) Invoke("AutoLogin", kAutoLoginDelay);
}

void GameServicesManager::OnEnable() {
  Adman::OnEndInitialize.Add(this, &GameServicesManager::EndInitializeAdman);
  Sdk().OnSignInSucceeded.Add(this, &GameServicesManager::OnPlayerConnected);
  Sdk().OnSignInFailed.Add(this, &GameServicesManager::OnPlayerDisconnected);
}

// Mirrors OnEnable: each handler added there must be removed here, or it would stay subscribed
// while disabled.
void GameServicesManager::OnDisable() {
  Adman::OnEndInitialize.Remove(this, &GameServicesManager::EndInitializeAdman);
  Sdk().OnSignInSucceeded.Remove(this, &GameServicesManager::OnPlayerConnected);
  Sdk().OnSignInFailed.Remove(this, &GameServicesManager::OnPlayerDisconnected);
}

void GameServicesManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameServicesManager::EndInitializeAdman() {
  if (MediatorLoadsNextScene()) return;
  AutoLogin();
  // The fallback when no answer comes. A player who signed out has 0 stored, so AutoLogin asks
  // nothing and the scene loads after these 5 seconds.
  Invoke("LoadNext", kLoadNextTimeout);
}

void GameServicesManager::AutoLogin() {
  // The default of 1 makes a first run, with nothing stored, try to sign in.
  if (engine::Preferences::GetInt(kLoginKey, 1) == 1) Login();
}

void GameServicesManager::Login() {
  Sdk().Authenticate();
  // Stored before the answer is known, so a failed sign-in is still tried at the next boot.
  engine::Preferences::SetInt(kLoginKey, 1);
}

void GameServicesManager::Logout() {
  if (IsInitialized() && isConnected) {
    Sdk().SignOut();
    // The SDK raises no event for a sign-out it was asked for; without this the button would go on
    // offering to sign out, and reports would go to a player who left.
    isConnected = false;
  }
  engine::Preferences::SetInt(kLoginKey, 0);
}

bool GameServicesManager::IsInitialized() const {
  return Sdk().isInitialized();
}

void GameServicesManager::OnPlayerConnected() {
  engine::Log::Info("Player Connected");
  isConnected = true;
  AfterSignInAnswer();
}

void GameServicesManager::OnPlayerDisconnected() {
  engine::Log::Info("Player Disconnected");
  isConnected = false;
  AfterSignInAnswer();
}

void GameServicesManager::AfterSignInAnswer() {
  // The scene test keeps a later sign-in, such as one from the menu, from loading a scene. A
  // failed sign-in moves boot on just as a successful one does.
  if (engine::SceneManager::activeSceneName() == "Initialize" && !MediatorLoadsNextScene()) LoadNext();
}

void GameServicesManager::LoadNext() {
  // The sign-in answer and the timeout can both arrive here; the flag lets the first one through.
  if (nextLoaded) return;
  nextLoaded = true;
  if (Adman::instance) Adman::instance->LoadNextScene();
}

bool GameServicesManager::CanReport() const {
  return IsInitialized() && isConnected;
}

void GameServicesManager::ShowAchievements() {
  if (CanReport()) Sdk().ShowAchievementsUI();
}

void GameServicesManager::ShowLeaderboards() {
  if (CanReport()) Sdk().ShowLeaderboardUI();
}

void GameServicesManager::ReportAchievement(const std::string& id) {
  if (CanReport()) Sdk().ReportProgress(id, 100.0);
}

void GameServicesManager::SubmitScore(const std::string& leaderboard, int score) {
  if (CanReport()) Sdk().ReportScore(score, leaderboard);
}

void GameServicesManager::Report(const std::string& id) {
  if (instance) instance->ReportAchievement(id);
}

void GameServicesManager::Submit(const std::string& leaderboard, int score) {
  if (instance) instance->SubmitScore(leaderboard, score);
}

}  // namespace freekick
