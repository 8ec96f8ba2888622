/*
 * Finds the audio source once in Awake; without one, enabling the component stays silent.
 */
#include "meta/PlayOnEnable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace freekick {

void PlayOnEnable::Awake() {
  aus = GetComponent<engine::AudioSource>();
}

void PlayOnEnable::OnEnable() {
  if (aus) aus->Play();
}

}  // namespace freekick
