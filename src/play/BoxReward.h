#pragma once

#include "play/Box.h"

namespace freekick {

// Struck, it pays one random reward (50 coins, 5 hard coins or a life) and vanishes; its collider goes
// at the first contact, so it pays once.
class BoxReward : public Box {
 public:
  static constexpr int kCoins = 50;
  static constexpr int kHardCoins = 5;
  static constexpr int kLives = 1;

  // One of the three drawn at random, paid, and shown on the reward pop-up. The endless level's gifts
  // are the same draw.
  static void PayRandomGift();

 protected:
  void Struck() override;
};

}  // namespace freekick
