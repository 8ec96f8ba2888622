/*
 * Fills the pre-game screen from a level and starts play. OpenPreGame carries the level to
 * SetSkin, which makes it the current level; PlayButton later reads it from there, marks it played
 * and loads the play scene. On the video path PlayVideoReward sets isActive and shows the ad, and
 * GetReward answers the ad event by setting the extra flag and calling PlayButton. Both events are
 * heard only while the component is enabled.
 */
#include "meta/PreGameSetter.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/MsgManager.h"
#include "meta/Phrase.h"
#include "play/GameManager.h"
#include "play/LevelInfo.h"
#include "play/LevelManager.h"
#include "ads/Adman.h"
#include "services/AnalyticsManager.h"

namespace freekick {
namespace {

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The number of a story level's id ("Level013" -> 13); nothing when what follows "Level" is not one.
std::optional<int> StoryNumber(const std::string& levelId) {
  const size_t at = levelId.find("Level");
  if (at == std::string::npos) return std::nullopt;
  std::string rest = levelId;
  rest.erase(at, 5);
  int number = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // The number must take up the whole rest: "Level12b" parses as 12 but stops before the "b", so
  // it is refused.
  if (error != std::errc() || end != rest.data() + rest.size() || rest.empty()) return std::nullopt;
  return number;
}

void SetAmount(engine::Text* text, int amount) {
  if (!text) return;
  text->SetText(std::to_string(amount));
  // Switches the label's parent rather than the label, so whatever else sits under that parent
  // disappears with an amount of 0.
  if (engine::Transform* holder = text->transform().parent()) holder->gameObject().SetActive(amount > 0);
}

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SendEvent(std::string_view category, std::string_view action) {
  if (AnalyticsManager::instance) AnalyticsManager::instance->SendEvent(category, action, "", -1);
}

}  // namespace

// Event ids that also hold "Level" ("LevelEvent03") have no number after it and take the event title.
std::string PreGameSetter::Title(const LevelInfo& level) {
  if (std::optional<int> number = StoryNumber(level.levelId)) {
    // Ids count from 0 and titles from 1, so "Level013" is shown with the number 14.
    return Phrase::Text(40) + " " + std::to_string(*number + 1);
  }
  if (Contains(level.levelId, "Event")) return Phrase::Text(41);
  return {};
}

std::string PreGameSetter::Targets(const LevelInfo& level) {
  std::string text;
  for (size_t i = 0; i < level.starLevels.size(); ++i) {
    text += "-" + Phrase::WithVar(42, std::to_string(level.starLevels[i]));
    if (i + 1 < level.starLevels.size()) text += "\n";
  }
  return text;
}

std::string PreGameSetter::Limit(const LevelInfo& level) {
  return level.secs <= 0 ? Phrase::WithVar(44, std::to_string(level.shoots))
                         : Phrase::WithVar(43, std::to_string(level.secs));
}

void PreGameSetter::Awake() {
  RegisterOperation("PlayButton", &PreGameSetter::PlayButton);
  RegisterOperation("PlayVideoReward", &PreGameSetter::PlayVideoReward);
}

void PreGameSetter::OnEnable() {
  OpenPreGame.Add(this, &PreGameSetter::SetSkin);
  Adman::OnGetReward.Add(this, &PreGameSetter::GetReward);
}

void PreGameSetter::OnDisable() {
  OpenPreGame.Remove(this, &PreGameSetter::SetSkin);
  Adman::OnGetReward.Remove(this, &PreGameSetter::GetReward);
}

void PreGameSetter::Start() {
  // Clears the flag that GetReward sets, so a value left from an earlier attempt does not carry
  // over.
  GameManager::extra = false;
}

void PreGameSetter::SetSkin(LevelInfo* level) {
  if (!level) return;
  LevelManager::currentLevel = level;
  if (levelName) levelName->SetText(Title(*level));
  if (targets) targets->SetText(Targets(*level));
  SetAmount(rewardSC, level->softCoins);
  SetAmount(rewardHC, level->hardCoins);
  SetAmount(rewardTickets, level->tickets);
  const int starAmount = level->starAmount();
  // With 2 stars earned, toggles 0 and 1 are switched on and the later ones off.
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetIsOn(static_cast<int>(i) < starAmount);
  if (rewardMsg) rewardMsg->SetText(Limit(*level));
  Show(videoRewardButton, false);
  if (rewardMsg) rewardMsg->gameObject().SetActive(false);
  // Rewards are paid on the first completion only.
  Show(obtained, starAmount > 0);
  // This has to come after the SetAmount calls, which activate the parent of each amount above 0
  // and would bring the rewards back.
  if (starAmount > 0) {
    for (engine::Text* reward : {rewardSC, rewardHC, rewardTickets}) {
      if (reward && reward->transform().parent()) reward->transform().parent()->gameObject().SetActive(false);
    }
  }
  // The panel opens last, when its contents already belong to the new level.
  Show(panel, true);
}

void PreGameSetter::PlayButton() {
  LevelInfo* level = LevelManager::currentLevel;
  if (!level) {
    engine::Log::Warning("Play: no level chosen in the pre-game screen");
    return;
  }
  Show(loadingPanel, true);
  level->CloseEvents();
  level->SetPlayed(true);
  engine::SceneManager::LoadScene("GamePlay");
  SendEvent("Play", level->levelId);
}

void PreGameSetter::PlayVideoReward() {
  Adman* adman = Adman::instance;
  if (!adman || !adman->CheckRewardedAdIsReady()) {
    MsgManager::SendMsg(Phrase::Text(33));
    return;
  }
  // Set before the ad is shown, so a reward raised while ShowRewardedAd is still running is
  // accepted.
  isActive = true;
  adman->ShowRewardedAd();
  LevelInfo* level = LevelManager::currentLevel;
  const std::string action =
      std::string("Video Reward Extra on Start") + (level && level->secs > 0 ? "time" : "shoots");
  if (level) SendEvent(level->levelId, action);
  SendEvent("Global Levels", action);
}

void PreGameSetter::GetReward() {
  // The reward event is shared, so the flag tells an ad requested here from one requested
  // elsewhere. Clearing it keeps a second raise from starting the level again.
  if (!isActive) return;
  isActive = false;
  GameManager::extra = true;
  PlayButton();
}

}  // namespace freekick
