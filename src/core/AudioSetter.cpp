/*
 * Keeps an audio source's mute flag the opposite of a setting by listening to that setting's
 * change event.
 */
#include "core/AudioSetter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace freekick {

void AudioSetter::Awake() {
  aus = GetComponent<engine::AudioSource>();
}

void AudioSetter::OnEnable() {
  // Applied once before subscribing, so a change made while this was disabled still takes effect.
  SetAudio();
  changed().Add(this, &AudioSetter::SetAudio);
}

void AudioSetter::OnDisable() {
  changed().Remove(this, &AudioSetter::SetAudio);
}

void AudioSetter::SetAudio() {
  if (aus) aus->SetMute(!setting());
}

}  // namespace freekick
