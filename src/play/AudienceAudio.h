#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "physics/Area.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace freekick {

// The crowd's voice after every shot: a cheer for a goal or for any points gained since the last
// report, a jeer otherwise.
class AudienceAudio : public engine::Behaviour {
 public:
  engine::AudioSource* aus = nullptr;
  std::shared_ptr<engine::AudioClip> clipGood;
  std::shared_ptr<engine::AudioClip> clipEvil;
  int lastScore = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Goal(bool isGoal, Area area);
  void PlaySound(std::shared_ptr<engine::AudioClip> clip);
};

}  // namespace freekick
