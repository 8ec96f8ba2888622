#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {
class AudioSource;
struct Collision;
}  // namespace engine

namespace freekick {

// A target board: every strike of the ball adds its points (there is no once-per-shot limit), also on
// levels where goals score nothing.
class DianaScore : public engine::Behaviour {
 public:
  int score = 100;
  engine::Prefab fxPrefab;
  engine::AudioSource* aus = nullptr;

  static inline engine::Event<> OnHitDiana;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace freekick
