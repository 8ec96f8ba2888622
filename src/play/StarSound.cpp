/*
 * Registers the two sounds as operations under fixed names, which whoever calls them by name must
 * match.
 */
#include "play/StarSound.h"

#include "engine/audio/AudioSource.h"

namespace freekick {

StarSound::StarSound() {
  RegisterOperation("StarOn", &StarSound::StarOn);
  RegisterOperation("StarOff", &StarSound::StarOff);
}

void StarSound::StarOn() {
  if (good) good->Play();
}

void StarSound::StarOff() {
  if (evil) evil->Play();
}

void StarSound::PlaySound(bool on) {
  if (on) {
    StarOn();
  } else {
    StarOff();
  }
}

void StarSound::PlaySound(const std::string& text) {
  // Compares the exact text: "00" or an empty line still plays the good sound.
  if (text != "0") StarOn();
}

}  // namespace freekick
