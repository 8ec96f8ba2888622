#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class AchievementsScreen;
class AdCardScreen;
class LeaderboardScreen;
}  // namespace engine

namespace freekick {

// Plays the SDK seams' screens in turn over the demo stadium: an interstitial that may be skipped
// after two seconds, a rewarded video that must play to its end, the achievements and the
// leaderboard, over the stadium's banner (the immediate pass draws in the order objects were made,
// so the card, made later, covers it). Their buttons move it on.
class DemoSdkDirector : public engine::Behaviour {
 public:
  enum class Phase { Interstitial, Rewarded, Achievements, Leaderboard };

  void Awake() override;
  void Update() override;
  Phase phase() const { return phase_; }

 private:
  void Next();

  Phase phase_ = Phase::Interstitial;
  float clock_ = 0;
};

}  // namespace freekick
