#pragma once

#include "engine/core/Component.h"

namespace engine {

// PLACEHOLDER until the audio module lands: only the part of a sound source that the settings switches
// use, keeping state as the null backend will. Replace with the real header when merging.
class AudioSource : public Component {
 public:
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // A muted source keeps playing, silently.
  bool mute() const { return mute_; }
  void SetMute(bool value) { mute_ = value; }

 private:
  bool playing_ = false;
  bool mute_ = false;
};

}  // namespace engine
