#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace freekick {

// Plays the audio source of its own object each time it is enabled: a panel that sounds as it opens.
class PlayOnEnable : public engine::Behaviour {
 public:
  engine::AudioSource* aus = nullptr;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace freekick
