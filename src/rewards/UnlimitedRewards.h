#pragma once

#include "engine/core/Behaviour.h"
#include "physics/Area.h"

namespace engine {
class AudioSource;
}

namespace freekick {

// Gifts of the endless level: one each time the score passes another scoreToReward points, at most one
// per shot; steps passed together are paid at the next shots that raise the score.
class UnlimitedRewards : public engine::Behaviour {
 public:
  static constexpr float kRewardDelay = 0.5f;

  int lastScore = 0;
  int lastReward = 0;
  int scoreToReward = 500;

  UnlimitedRewards();

  void CheckReward(bool isGoal, Area area);
  void GetReward();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::AudioSource* sound_ = nullptr;
};

}  // namespace freekick
