#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: one mixer channel per voice, each clip decoded once, on first play or, when
// prepared, on a worker thread.
// SDL_AUDIODRIVER=dummy gives a working mixer without a sound device. The voices sounding together share
// the headroom of full scale (MixHeadroom), so the mix never clips.
class MixerAudioBackend : public AudioBackend {
 public:
  // Starts loading SDL_mixer on a worker thread, so the first sound does not wait the milliseconds of
  // its loading; Open waits for what is left of it.
  static void LoadAhead();
  // nullptr (and a log line) when no audio device can be opened.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;

  const char* name() const override { return "SDL_mixer"; }
  bool Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  // Decodes the clip on a worker thread; its first Start waits for what is left of that.
  void Prepare(const AudioClip& clip) override;

 private:
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    float peak = 1;     // the loudest sample, full scale 1
    std::string error;  // why there is no chunk
  };

  MixerAudioBackend() = default;
  static Decoded Decode(const std::string& file);
  Mix_Chunk* Chunk(const AudioClip& clip);
  // The mixer channel still playing this voice, or -1 (it ended and the channel may serve another).
  int Channel(VoiceId voice) const;
  // Sets every sounding voice's channel volume to its own volume times the shared headroom gain, and
  // forgets the voices that ended.
  void Rebalance();

  struct Voice {
    int channel = -1;
    float volume = 1;
    float peak = 1;
  };

  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<std::string, std::future<Decoded>> decoding_;  // by file, until first started
  std::unordered_map<Mix_Chunk*, float> peaks_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwners_;
};

}  // namespace engine
