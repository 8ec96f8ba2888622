#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;

// What produces the sound of the voices the audio system starts. A voice that ends by itself needs no
// call; stopping a voice that has ended does nothing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // `volume` in [0, 1] already includes mute. False when the voice cannot sound (it is still kept
  // as played, silently). A backend may start the voice a frame or two later, when its clip is ready.
  virtual bool Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Reads the clip's sound ahead of its first Start, for a backend that would decode it there.
  virtual void Prepare(const AudioClip&) {}
  // Once a frame: starts the voices whose clips have become ready since.
  virtual void Update() {}
};

// No device: nothing sounds. The audio system keeps the same state and play log either way.
class NullAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "null"; }
  bool Start(VoiceId, const AudioClip&, bool, float) override { return true; }
  void Stop(VoiceId) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
};

}  // namespace engine
