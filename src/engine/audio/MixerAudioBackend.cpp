#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 32;
int MixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warningf("No audio: {}", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warningf("No audio: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->channelOwners_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
  Log::Infof("Audio through SDL_mixer ({} driver)",
             SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
  if (clip.file().empty()) return nullptr;
  const std::string key = clip.file().string();
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
  if (!chunk) Log::Warningf("Audio clip \"{}\" cannot be decoded: {}", clip.assetPath(), Mix_GetError());
  chunks_[key] = chunk;  // a failure is remembered too, so it is reported once
  return chunk;
}

int MixerAudioBackend::Channel(VoiceId voice) const {
  auto it = channels_.find(voice);
  if (it == channels_.end()) return -1;
  const int channel = it->second;
  return channelOwners_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

bool MixerAudioBackend::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return false;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || static_cast<size_t>(channel) >= channelOwners_.size()) {
    Log::Warningf("Audio clip \"{}\" not played: {}", clip.assetPath(), Mix_GetError());
    return false;
  }
  Mix_Volume(channel, MixVolume(volume));
  channelOwners_[static_cast<size_t>(channel)] = voice;
  channels_[voice] = channel;
  return true;
}

void MixerAudioBackend::Stop(VoiceId voice) {
  if (const int channel = Channel(voice); channel >= 0) Mix_HaltChannel(channel);
  channels_.erase(voice);
}

void MixerAudioBackend::Pause(VoiceId voice) {
  if (const int channel = Channel(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
  if (const int channel = Channel(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (const int channel = Channel(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine
