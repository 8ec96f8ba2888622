#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: one mixer channel per voice, each clip decoded once on the worker threads
// (read, converted to the device's format and measured there; the mixer itself is called on the main
// thread only, which never decodes and never waits for a decode). A clip is decoded when it is
// prepared or, failing that, when it is first played; a voice whose clip is not decoded yet starts
// from the clip's beginning in the first frame after it is, or not at all when a clip that does not
// loop would have ended by then.
// SDL_AUDIODRIVER=dummy gives a working mixer without a sound device. The voices sounding together share
// the headroom of full scale (MixHeadroom), so the mix never clips.
class MixerAudioBackend : public AudioBackend {
 public:
  // nullptr (and a log line) when no audio device can be opened.
  static std::unique_ptr<MixerAudioBackend> Open();
  // Starts loading SDL_mixer's library on a worker thread, ahead of the first Open.
  static void LoadLibraryAhead();
  ~MixerAudioBackend() override;

  const char* name() const override { return "SDL_mixer"; }
  bool Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  // Starts decoding the clip on the worker threads.
  void Prepare(const AudioClip& clip) override;
  void Update() override;
  // Whether the voice is on a mixer channel (it may be waiting for its clip, or have ended).
  bool sounding(VoiceId voice) const;

  // What the device plays: the format the mixer opened with.
  struct DeviceFormat {
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
  };
  // A clip's samples in the device's format, as SDL_mixer's own loader makes them for a WAV file.
  struct Samples {
    std::vector<std::uint8_t> bytes;
    float peak = 0;
    std::string error;  // why it could not be decoded; empty when it was
  };
  static Samples Decode(const std::string& file, DeviceFormat device);

 private:
  struct Loaded {
    Mix_Chunk* chunk = nullptr;         // null when the clip did not decode
    std::vector<std::uint8_t> samples;  // the chunk's buffer, which the mixer does not own
    float peak = 1;
  };
  // A voice asked for before its clip was decoded.
  struct Waiting {
    VoiceId voice = 0;
    std::string file;
    std::string assetPath;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    std::chrono::steady_clock::time_point asked;
    double length = 0;
  };

  MixerAudioBackend() = default;
  // The clip's decoded sound if the workers are done with it (made into a chunk the first time), else
  // nullptr.
  const Loaded* Ready(const std::string& file, const std::string& assetPath);
  bool Play(VoiceId voice, const Loaded& loaded, const std::string& assetPath, bool loop, float volume);
  Waiting* FindWaiting(VoiceId voice);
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

  DeviceFormat device_;
  std::unordered_map<std::string, Loaded> chunks_;
  std::unordered_map<std::string, std::future<Samples>> decoding_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwners_;
  std::vector<Waiting> waiting_;
};

}  // namespace engine
