#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class AudioSource;
}

namespace freekick {

// Mutes the audio source of its own object while a setting is off, and follows the setting's changes
// while enabled. A muted source keeps playing silently, so switching back on is heard at once.
class AudioSetter : public engine::Behaviour {
 public:
  engine::AudioSource* aus = nullptr;

  void SetAudio();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual bool setting() const = 0;
  virtual engine::Event<>& changed() const = 0;
};

}  // namespace freekick
