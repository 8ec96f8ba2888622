#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// One world's sound: it owns the backend and keeps a log of what was played. The null backend serves
// headless runs and tests; the windowed app asks for SDL_mixer with UseMixerBackend before the first
// sound, and falls back to the null backend when no device opens.
class AudioSystem : public WorldSystem {
 public:
  struct PlayRecord {
    double time = 0;  // real seconds of the world
    std::string clip;
    std::string source;  // the audio source's object
    bool loop = false;
    bool oneShot = false;
    bool muted = false;
    float volume = 1;
    float spatialBlend = 0;
    bool started = true;  // the backend took the voice (the mixer plays it, or will once it is decoded)
  };
  // The log keeps this many of the latest plays.
  static constexpr size_t kPlayLogSize = 1000;

  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // Chooses the backend of audio systems made from now on; choosing the mixer starts loading its
  // library on a worker thread.
  static void UseMixerBackend(bool use = true);

  const char* backendName() const { return backend_->name(); }
  const std::deque<PlayRecord>& playLog() const { return log_; }
  void ClearPlayLog() { log_.clear(); }
  // How many plays of the clip (by name) the log holds.
  size_t PlayCount(std::string_view clipName) const;
  // How many times the clip (by name) has played since this system was made; unlike the log, never
  // forgets.
  size_t TotalPlays(std::string_view clipName) const;
  double now() const;

  // Used by AudioSource.
  VoiceId Start(const AudioClip& clip, bool loop, float volume, PlayRecord record);
  void Stop(VoiceId voice) { backend_->Stop(voice); }
  void Pause(VoiceId voice) { backend_->Pause(voice); }
  void Resume(VoiceId voice) { backend_->Resume(voice); }
  void SetVolume(VoiceId voice, float volume) { backend_->SetVolume(voice, volume); }
  // Decodes a clip now (with a scene) that would otherwise be decoded after it is first played.
  void Prepare(const AudioClip& clip) { backend_->Prepare(clip); }
  void FrameEnd() override { backend_->Update(); }

 private:
  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  VoiceId nextVoice_ = 0;
  std::deque<PlayRecord> log_;
  std::map<std::string, size_t, std::less<>> totals_;
};

}  // namespace engine
