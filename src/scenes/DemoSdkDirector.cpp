/*
 * Runs a four-phase loop on one clock. Awake puts three screens on this object and gives each a
 * source that returns a view during its own phase and nullopt otherwise, so the phase alone
 * decides which screen has something to show. The screens' callbacks and the timeout in Update
 * both go through Next, which moves the phase on and restarts the clock.
 */
#include "scenes/DemoSdkDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdkscreens/AchievementsScreen.h"
#include "engine/sdkscreens/AdCardScreen.h"
#include "engine/sdkscreens/LeaderboardScreen.h"

namespace freekick {
namespace {

constexpr float kInterstitial = 5;
constexpr float kSkipAfter = 2;
constexpr float kRewarded = 6;
constexpr float kRewardedShown = 7.5f;  // the finished card waits a little for its Close
constexpr float kList = 4;

}  // namespace

void DemoSdkDirector::Awake() {
  auto& card = gameObject().AddComponent<engine::AdCardScreen>();
  card.source = [this]() -> std::optional<engine::AdCardView> {
    if (phase_ == Phase::Interstitial) {
      // At clock_ 3 this reports 2 seconds left, skippable but not finished. The max holds the
      // countdown at zero during the extra second that Update allows.
      return engine::AdCardView{"Demo",
                                "interstitial",
                                false,
                                kInterstitial,
                                std::max(0.0f, kInterstitial - clock_),
                                clock_ >= kSkipAfter,
                                clock_ >= kInterstitial};
    }
    if (phase_ == Phase::Rewarded) {
      return engine::AdCardView{
          "Demo", "rewardedVideo",    true, kRewarded, std::max(0.0f, kRewarded - clock_),
          false,  clock_ >= kRewarded};
    }
    return std::nullopt;
  };
  card.onSkip = [this] { Next(); };
  card.onClose = [this] { Next(); };

  auto& achievements = gameObject().AddComponent<engine::AchievementsScreen>();
  achievements.source = [this]() -> std::optional<engine::AchievementsView> {
    if (phase_ != Phase::Achievements) return std::nullopt;
    return engine::AchievementsView{{{"stage1", 100, true},
                                     {"stage2", 60, false},
                                     {"stage3", 15, false},
                                     {"stage4", 0, false},
                                     {"Varlop", 100, true}}};
  };
  achievements.onClose = [this] { Next(); };

  auto& board = gameObject().AddComponent<engine::LeaderboardScreen>();
  board.source = [this]() -> std::optional<engine::LeaderboardView> {
    if (phase_ != Phase::Leaderboard) return std::nullopt;
    engine::LeaderboardView v{"rank", {}};
    // Scores fall on every row despite the uneven term: 4800, 4490, 4180, 3750 and so on to 1030.
    // The day runs from 23 down to 12, so it never needs a leading zero.
    for (int i = 0; i < 12; ++i)
      v.rows.push_back({4800 - i * 350 + (i % 3) * 40, "2026-12-" + std::to_string(23 - i)});
    return v;
  };
  board.onClose = [this] { Next(); };
}

void DemoSdkDirector::Next() {
  // The 4 must match the number of phases: Leaderboard is 3, and 4 % 4 wraps to Interstitial.
  phase_ = static_cast<Phase>((static_cast<int>(phase_) + 1) % 4);
  clock_ = 0;
}

void DemoSdkDirector::Update() {
  clock_ += engine::Time::deltaTime();
  // The interstitial stays 6 seconds, one past its end, so its finished state can be seen.
  const float length = phase_ == Phase::Interstitial ? kInterstitial + 1
                       : phase_ == Phase::Rewarded   ? kRewardedShown
                                                     : kList;
  if (clock_ >= length) Next();
}

}  // namespace freekick
