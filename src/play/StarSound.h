#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace freekick {

// The good and bad sounds of the result screens, played by their animations as each star and reward
// line appears.
class StarSound : public engine::Behaviour {
 public:
  engine::AudioSource* good = nullptr;
  engine::AudioSource* evil = nullptr;

  StarSound();

  void StarOn();
  void StarOff();
  void PlaySound(bool on);
  // Good unless the line reads "0"; a zero line stays silent.
  void PlaySound(const std::string& text);
};

}  // namespace freekick
