#pragma once

#include "engine/core/Behaviour.h"
#include "physics/Area.h"

namespace engine {
class AudioSource;
}

namespace freekick {

// Marks every goal with its sound and the goal effect, which stays up for a moment.
class GoalAudio : public engine::Behaviour {
 public:
  static constexpr float kFxSeconds = 1.25f;

  engine::AudioSource* aus = nullptr;
  engine::GameObject* goalFx = nullptr;

  GoalAudio();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Goal(bool isGoal, Area area);
  void DisableFx();
};

}  // namespace freekick
