#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class AchievementsScreen;
class AdCardScreen;
class BannerStrip;
class LeaderboardScreen;

// The SDK seams' screens wired to the local implementations: the card shows the advert on the
// AdScreen (the demo advert network's and the demo video network's) and takes its Skip and Close;
// the banner follows the demo advert network's banner; the two lists show the local game services'
// screens and close them. Real SDKs draw their own, so with one installed the matching screen
// stays hidden. Put it on an object kept across scenes.
class SdkScreens : public Behaviour {
 public:
  void Awake() override;

  AdCardScreen& card() const { return *card_; }
  BannerStrip& banner() const { return *banner_; }
  AchievementsScreen& achievements() const { return *achievements_; }
  LeaderboardScreen& leaderboard() const { return *leaderboard_; }

 private:
  AdCardScreen* card_ = nullptr;
  BannerStrip* banner_ = nullptr;
  AchievementsScreen* achievements_ = nullptr;
  LeaderboardScreen* leaderboard_ = nullptr;
};

}  // namespace engine
