/*
 * Shows the state of the attempt and turns its end into a result. Update polls the score, shots
 * and clock each frame, while GameManager's OnFinish starts the result path: WaitFinish marks the
 * end and schedules Finish, which chooses between ShowWin, ShowLose and the continue offer.
 * ShowWin also books the level's rewards and stars, so the order of its steps matters. Pausing and
 * the result screens slow the global time scale, and Return, Menu and Restart set it back to 1.
 */
#include "play/HudSetter.h"

#include <algorithm>
#include <string>

#include "ads/Adman.h"
#include "core/SentencesReader.h"
#include "core/SerializationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "play/ClockInGame.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/ServiceSeams.h"
#include "services/GameServicesManager.h"
#include "services/AnalyticsManager.h"

namespace freekick {
namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// The search resumes after the inserted value, so a value that itself contained the marker could
// not loop forever.
std::string ReplaceVar(std::string phrase, const std::string& value) {
  const std::string var = "#VAR#";
  for (size_t at = phrase.find(var); at != std::string::npos; at = phrase.find(var, at + value.size())) {
    phrase.replace(at, var.size(), value);
  }
  return phrase;
}

// Sprites the HUD swaps in during an attempt.
constexpr const char* kTimeWarning = "UIReferences/tiempo-rojo";
constexpr const char* kShootsWarning = "UIReferences/balones-rojo";
constexpr const char* kTargetReached = "UIReferences/check";
constexpr const char* kTargetMissed = "UIReferences/noCheck";

// Without a sentence reader the phrase is the bare marker, which ReplaceVar turns into just the
// number.
std::string Phrase(int id) {
  return SentencesReader::instance ? SentencesReader::instance->Translation(id, -1) : std::string("#VAR#");
}

}  // namespace

HudSetter::HudSetter() {
  // WaitFinish schedules Finish by this name, so the two strings must stay equal.
  RegisterOperation("Finish", &HudSetter::Finish);
  RegisterOperation("Pause", &HudSetter::Pause);
  RegisterOperation("Return", &HudSetter::Return);
  RegisterOperation("Menu", &HudSetter::Menu);
  RegisterOperation("Restart", &HudSetter::Restart);
}

// With thresholds 300, 600 and 900 and a score of 450, bar 0 gives 1, bar 1 gives 150 / 300 = 0.5,
// and bar 2 gives -0.5, as the result has no lower clamp here.
float HudSetter::StarFill(const std::vector<int>& thresholds, size_t index, int score) {
  if (index >= thresholds.size() || index > 2) return 0.0f;
  const float low = index == 0 ? 0.0f : static_cast<float>(thresholds[index - 1]);
  const float high = static_cast<float>(thresholds[index]);
  // Equal or descending thresholds leave no range to divide by, so the bar is either full or
  // empty.
  if (high <= low) return score >= high ? 1.0f : 0.0f;
  return std::min(1.0f, (static_cast<float>(score) - low) / (high - low));
}

int HudSetter::StarCount(const std::vector<int>& thresholds, int score) {
  return static_cast<int>(
      std::count_if(thresholds.begin(), thresholds.end(), [score](int t) { return score >= t; }));
}

void HudSetter::Awake() {
  // This flag is static and outlives the scene; left set, it would mark the new attempt as already
  // ended.
  finish = false;
  currentLevel = LevelManager::currentLevel;
  const bool limited = currentLevel && !currentLevel->unlimited;
  SetActive(timeLabel, limited && currentLevel->secs > 0);
  SetActive(shootsLabel, limited && currentLevel->shoots > 0);
  if (timeLabel) timeImage = timeLabel->GetComponent<engine::Image>();
  if (shootsLabel) shootsImage = shootsLabel->GetComponent<engine::Image>();
  // Read with the scene rather than in the frame that first shows them: a window decodes a texture
  // as it loads, up to a millisecond each.
  for (const char* sprite : {kTimeWarning, kShootsWarning, kTargetReached, kTargetMissed}) {
    engine::Sprite::Load(sprite);
  }
}

void HudSetter::Start() {
  SetScore();
}

void HudSetter::OnEnable() {
  GameManager::OnFinish.Add(this, &HudSetter::WaitFinish);
}

void HudSetter::OnDisable() {
  GameManager::OnFinish.Remove(this, &HudSetter::WaitFinish);
}

void HudSetter::SetScore() {
  if (score) score->SetText(std::to_string(GameManager::currentScore()));
  // An endless level has no star goals, so the parent of each bar is hidden, taking the bar's
  // surroundings with it.
  if (endless()) {
    for (engine::Image* bar : starsProgress) {
      if (engine::Transform* parent = bar->transform().parent()) parent->gameObject().SetActive(false);
    }
    return;
  }
  if (!currentLevel) return;
  for (size_t i = 0; i < starsProgress.size(); ++i) {
    // The image keeps a fill within 0..1, so a score below a bar's range shows it empty.
    starsProgress[i]->SetFillAmount(StarFill(currentLevel->starLevels, i, GameManager::currentScore()));
  }
}

void HudSetter::Update() {
  // The score has no caller of its own when it changes; refreshing it each frame keeps it live.
  SetScore();
  if (endless() || !currentLevel) return;
  if (shoots) shoots->SetText(std::to_string(GameManager::currentShoots()));
  if (clock && time) time->SetText(clock->GetCurrentTime());
  // The flag makes the swap happen once, at 10 seconds or less; the label then stays red even if
  // the time left grows again.
  if (!timeWarned_ && clock && clock->timeLeft <= std::chrono::seconds(10)) {
    timeWarned_ = true;
    if (timeImage) timeImage->SetSprite(engine::Sprite::Load(kTimeWarning));
    if (time) time->SetColor(engine::Color::Red());
  }
  if (!shootsWarned_ && GameManager::currentShoots() <= 3) {
    shootsWarned_ = true;
    if (shootsImage) shootsImage->SetSprite(engine::Sprite::Load(kShootsWarning));
    if (shoots) shoots->SetColor(engine::Color::Red());
  }
}

// The end is flagged at once but judged 1.2 seconds later. The wait matters for the score:
// GameManager raises OnFinish for the last shot before it adds that shot's points, and Finish has
// to see the full total.
void HudSetter::WaitFinish() {
  if (endless()) return;
  finish = true;
  Invoke("Finish", kFinishDelay);
}

void HudSetter::Finish() {
  if (endless() || !currentLevel) return;
  // The win is decided by scoreTarget, not by stars, and comes before the continue offer, so a
  // player who reached the target is not asked to continue.
  if (GameManager::currentScore() >= currentLevel->scoreTarget) {
    ShowWin();
    return;
  }
  // Without a continue panel in the scene an offer could never be answered: the attempt is lost.
  if (!(Adman::instance && Adman::instance->CheckRewardedAdIsReady()) || extra || currentLevel->isEvent() || !extraRewardPanel) {
    ShowLose();
    return;
  }
  // Set as the offer is made, so the next failed end in this attempt goes straight to the lose
  // screen.
  extra = true;
  SetActive(extraRewardPanel, true);
}

// Reads currentLevel without a check; ShowWin and ShowLose return early when it is null. Toggles
// beyond the thresholds are left untouched.
void HudSetter::ShowTargets(const std::vector<engine::Toggle*>& stars,
                            const std::vector<engine::Text*>& lines) {
  const std::vector<int>& thresholds = currentLevel->starLevels;
  const int points = GameManager::currentScore();
  const std::string phrase = Phrase(kGoalPhrase);
  for (size_t i = 0; i < stars.size() && i < thresholds.size(); ++i) {
    const bool reached = points >= thresholds[i];
    stars[i]->SetIsOn(reached);
    // A star without a text line still gets its toggle set.
    if (i >= lines.size()) continue;
    engine::Text* line = lines[i];
    line->gameObject().SetActive(true);
    line->SetText(ReplaceVar(phrase, std::to_string(thresholds[i])));
    if (engine::Transform* mark = line->transform().GetChild(0)) {
      if (auto* image = mark->gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(engine::Sprite::Load(reached ? kTargetReached : kTargetMissed));
      }
    }
  }
}

// The level's amount decides whether the line is visible, while the number comes from what is paid
// now: replaying a completed level worth 50 coins shows the line with 0.
void HudSetter::ShowRewardLine(engine::Text* text, int amount, int shown) {
  if (!text) return;
  text->SetText(std::to_string(shown));
  if (engine::Transform* line = text->transform().parent()) line->gameObject().SetActive(amount > 0);
}

void HudSetter::SendResultEvents(const std::string& action) {
  if (!AnalyticsManager::instance) return;
  AnalyticsManager::instance->SendEvent(currentLevel->levelId, action, "", -1);
  AnalyticsManager::instance->SendEvent("Global Levels", action, "", -1);
}

// Reward lines are filled before CompleteLevel, because that call stores the stars by which a
// first completion is recognised. Booking first would make a first win show rewards of 0.
void HudSetter::ShowWin() {
  if (endless() || !currentLevel) return;
  engine::Time::SetTimeScale(kFrozenTimeScale);
  SetActive(winPanel, true);
  ShowTargets(starsWin, targetsWin);
  const int stars = StarCount(currentLevel->starLevels, GameManager::currentScore());

  // Shown before the level is booked: a first completion shows what it is about to pay. The rules
  // may end one attempt twice; its second screen still shows what the attempt paid.
  const bool first = currentLevel->starAmount() <= 0 || paidFirstCompletion_;
  paidFirstCompletion_ = first;
  ShowRewardLine(rewardSC, currentLevel->softCoins, first ? currentLevel->CoinReward() : 0);
  ShowRewardLine(rewardHC, currentLevel->hardCoins, first ? currentLevel->hardCoins : 0);
  ShowRewardLine(rewardTickets, currentLevel->tickets, first ? currentLevel->tickets : 0);

  {
    // The braces end the batch before the analytics events and OnShowResult listeners run;
    // CompleteLevel opens its own batch inside this one.
    const SerializationManager::Batch booking;
    currentLevel->CompleteLevel(stars);
    GameServicesManager::Submit("rank", GameManager::currentScore());
  }
  SendResultEvents("Completed " + std::to_string(stars) + " stars");
  OnShowResult.Raise(true, stars);
}

// Unlike ShowWin, this books nothing: no stars, rewards or unlocks are stored.
void HudSetter::ShowLose() {
  if (endless() || !currentLevel) return;
  engine::Time::SetTimeScale(kFrozenTimeScale);
  SetActive(losePanel, true);
  ShowTargets(starsLose, targetsLose);
  SendResultEvents("Failed 0 stars");
  OnShowResult.Raise(false, StarCount(currentLevel->starLevels, GameManager::currentScore()));
}

void HudSetter::Pause() {
  SetActive(pausePanel, true);
  engine::Time::SetTimeScale(kFrozenTimeScale);
}

void HudSetter::Return() {
  SetActive(pausePanel, false);
  engine::Time::SetTimeScale(1.0f);
}

void HudSetter::Menu() {
  // Pause and the result screens leave time slowed, so normal speed is restored before the next
  // scene loads.
  engine::Time::SetTimeScale(1.0f);
  SetActive(loadingPanel, true);
  engine::SceneManager::LoadScene("Map");
}

void HudSetter::Restart() {
  engine::Time::SetTimeScale(1.0f);
  SetActive(loadingPanel, true);
  engine::SceneManager::LoadScene("GamePlay");
}

}  // namespace freekick
