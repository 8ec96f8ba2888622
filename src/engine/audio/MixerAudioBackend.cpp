/*
 * Plays voices on SDL_mixer channels, with clips decoded on worker threads. Prepare queues a
 * Decode, Ready turns its finished result into a chunk kept until the backend is destroyed, and
 * Play puts a voice on a channel. A voice started before its clip is ready waits in a list that
 * Update goes through, so Update has to be called regularly for it to be heard. Voices are looked
 * up through Channel, since a channel may have passed to another voice, and Rebalance resets the
 * channel volumes after a start, a stop or a volume change.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixHeadroom.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

namespace engine {
namespace {
constexpr int kChannels = 32;

// SDL_mixer is opened when a window asks for sound, not linked: with its decoders it brings 68 shared
// libraries (FluidSynth, JACK, PulseAudio, GLib, ...) whose loading and symbol binding cost every start
// several milliseconds, headless ones included. Local scope keeps them out of the process's lookups.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  std::string error;  // why it could not be opened; empty when it was

  MixerLibrary() {
    void* library = nullptr;
    for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.so", "libSDL2_mixer.so"}) {
      if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    }
    if (!library) {
      const char* why = dlerror();
      error = why ? why : "libSDL2_mixer-2.0.so.0 not found";
      return;
    }
    // Never closed: the mixer's threads and callbacks may run until the process ends.
    auto bind = [&](auto& slot, const char* symbol) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(library, symbol));
      // A missing symbol leaves an error, and Open then gives up before calling through a null
      // pointer. Only the first one is kept.
      if (!slot && error.empty()) error = std::string("no ") + symbol + " in SDL_mixer";
    };
    bind(OpenAudio, "Mix_OpenAudio");
    bind(AllocateChannels, "Mix_AllocateChannels");
    bind(HaltChannel, "Mix_HaltChannel");
    bind(FreeChunk, "Mix_FreeChunk");
    bind(CloseAudio, "Mix_CloseAudio");
    bind(QuickLoadRaw, "Mix_QuickLoad_RAW");
    bind(QuerySpec, "Mix_QuerySpec");
    bind(Playing, "Mix_Playing");
    bind(Volume, "Mix_Volume");
    bind(PlayChannel, "Mix_PlayChannel");
    bind(Pause, "Mix_Pause");
    bind(Resume, "Mix_Resume");
  }
};

// The first call loads the library; a call from another thread meanwhile waits for it, since a
// local static is initialized once. That is how Open joins a load begun by LoadLibraryAhead.
const MixerLibrary& Mix() {
  static const MixerLibrary library;
  return library;
}

// Adding 0.5 rounds to the nearest step of SDL_mixer's 0 to 128 scale: 0.7 gives 89.6, which
// becomes 90.
int MixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

void MixerAudioBackend::LoadLibraryAhead() {
  // The library's loading is most of opening the mixer (about 8 ms); the first Open waits for what
  // is left of it. Opening the device stays on the main thread.
  Workers::Shared().Submit([] { Mix(); });
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (!Mix().error.empty()) {
    Log::Warningf("No audio: {}", Mix().error);
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warningf("No audio: {}", SDL_GetError());
    return nullptr;
  }
  if (Mix().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warningf("No audio: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // One owner slot for each channel actually allocated; 0 means no voice has used it yet.
  backend->channelOwners_.assign(static_cast<size_t>(Mix().AllocateChannels(kChannels)), 0);
  DeviceFormat& device = backend->device_;
  // The device may have opened at another rate or channel count than asked; Decode converts to
  // what is read here.
  Mix().QuerySpec(&device.frequency, &device.format, &device.channels);
  Log::Infof("Audio through SDL_mixer ({} driver)",
             SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Halting everything first keeps the mixer from reading chunks as they are freed. The sample
  // buffers go later still, with chunks_ after this body.
  Mix().HaltChannel(-1);
  for (auto& [file, loaded] : chunks_) {
    if (loaded.chunk) Mix().FreeChunk(loaded.chunk);
  }
  Mix().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioBackend::Samples MixerAudioBackend::Decode(const std::string& file, DeviceFormat device) {
  Samples out;
  SDL_AudioSpec wav{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // SDL's WAV reader and converter touch no device and no shared state: safe on any thread.
  if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &wav, &samples, &length)) {
    out.error = SDL_GetError();
    return out;
  }
  if (wav.format == device.format && wav.channels == device.channels && wav.freq == device.frequency) {
    out.bytes.assign(samples, samples + length);
  } else {
    // As SDL_mixer converts a loaded WAV: whole frames only, in a buffer the converter may grow into.
    SDL_AudioCVT convert{};
    // SDL picks its converters on the first build without a lock, so two workers building their
    // first at once can find none ("No conversion from source format to float available").
    static std::mutex buildLock;
    std::unique_lock build(buildLock);
    const int built = SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, device.format,
                                        static_cast<Uint8>(device.channels), device.frequency);
    build.unlock();
    if (built < 0) {
      out.error = SDL_GetError();
      SDL_FreeWAV(samples);
      return out;
    }
    const Uint32 frameBytes = ((wav.format & 0xFF) / 8) * wav.channels;
    convert.len = static_cast<int>(length & ~(frameBytes - 1));
    // len_mult is the most the data can grow during conversion: 1000 bytes with a factor of 4 need
    // a buffer of 4000.
    out.bytes.assign(static_cast<size_t>(convert.len) * static_cast<size_t>(convert.len_mult), 0);
    std::copy(samples, samples + convert.len, out.bytes.begin());
    convert.buf = out.bytes.data();
    if (SDL_ConvertAudio(&convert) < 0) {
      out.error = SDL_GetError();
      out.bytes.clear();
    } else {
      out.bytes.resize(static_cast<size_t>(convert.len_cvt));
    }
  }
  SDL_FreeWAV(samples);
  // Opened as 16-bit samples (MIX_DEFAULT_FORMAT), so the buffer is read as such.
  out.peak = MixHeadroom::Peak(std::span<const std::int16_t>(
      reinterpret_cast<const std::int16_t*>(out.bytes.data()), out.bytes.size() / sizeof(std::int16_t)));
  return out;
}

void MixerAudioBackend::Prepare(const AudioClip& clip) {
  if (clip.file().empty()) return;
  std::string key = clip.file().string();
  // A clip is in one of the two maps from its first request on, failed decodes included, so it is
  // decoded only once.
  if (chunks_.count(key) || decoding_.count(key)) return;
  // A packaged_task can only be moved, so a shared pointer holds it to keep the job copyable. The
  // task captures copies and not this, so a decode may outlive the backend.
  auto job = std::make_shared<std::packaged_task<Samples()>>(
      [file = key, device = device_] { return Decode(file, device); });
  decoding_.emplace(std::move(key), job->get_future());
  Workers::Shared().Submit([job] { (*job)(); });
}

const MixerAudioBackend::Loaded* MixerAudioBackend::Ready(const std::string& file,
                                                          const std::string& assetPath) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return &it->second;
  auto pending = decoding_.find(file);
  if (pending == decoding_.end() ||
      pending->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return nullptr;
  // get empties the future, so the entry is erased and chunks_ answers from now on.
  Samples samples = pending->second.get();
  decoding_.erase(pending);
  // A failure is remembered too, so it is reported once.
  Loaded& loaded = chunks_[file];
  if (!samples.error.empty() || samples.bytes.empty()) {
    Log::Warningf("Audio clip \"{}\" cannot be decoded: {}", assetPath,
                  samples.error.empty() ? "no samples" : samples.error);
    return &loaded;
  }
  loaded.samples = std::move(samples.bytes);
  loaded.peak = samples.peak;
  // The chunk points into loaded.samples without copying, so that vector must keep its buffer
  // while the chunk exists. The map may still grow: unordered_map does not move its elements.
  loaded.chunk = Mix().QuickLoadRaw(loaded.samples.data(), static_cast<Uint32>(loaded.samples.size()));
  if (!loaded.chunk) Log::Warningf("Audio clip \"{}\" cannot be played: {}", assetPath, Mix_GetError());
  return &loaded;
}

// If voice 5 ended on channel 2 and voice 9 took it over, the owner is 9 and voice 5 gets -1, so
// stopping 5 cannot silence 9.
int MixerAudioBackend::Channel(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  const int channel = it->second.channel;
  return channelOwners_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void MixerAudioBackend::Rebalance() {
  std::vector<float> levels;
  for (auto it = voices_.begin(); it != voices_.end();) {
    const int channel = Channel(it->first);
    // Mix_Playing counts a paused channel as playing, so paused voices are kept and hold their
    // share of the headroom.
    if (channel < 0 || !Mix().Playing(channel)) {
      it = voices_.erase(it);
      continue;
    }
    levels.push_back(it->second.volume * it->second.peak);
    ++it;
  }
  // Levels 0.8 and 0.7 add up to 1.5, so the gain is about 0.667 and a voice at volume 1 is set to
  // 85 of 128.
  const float gain = MixHeadroom::Gain(levels);
  for (const auto& [voice, sounding] : voices_)
    Mix().Volume(sounding.channel, MixVolume(sounding.volume * gain));
}

bool MixerAudioBackend::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
  if (clip.file().empty()) return false;
  std::string file = clip.file().string();
  if (const Loaded* loaded = Ready(file, clip.assetPath()))
    return Play(voice, *loaded, clip.assetPath(), loop, volume);
  Prepare(clip);
  // The id already works as a handle: Stop, Pause, Resume and SetVolume act on this entry until
  // Update starts the voice.
  waiting_.push_back({voice, std::move(file), clip.assetPath(), loop, std::clamp(volume, 0.0f, 1.0f), false,
                      std::chrono::steady_clock::now(), clip.length()});
  return true;
}

bool MixerAudioBackend::Play(VoiceId voice, const Loaded& loaded, const std::string& assetPath, bool loop,
                             float volume) {
  if (!loaded.chunk) return false;
  // Held across the start and the new gains, so the mixer never adds the new voice at the volume its
  // channel had before.
  SDL_LockAudio();
  // As channel, -1 takes the first free one and fails when all are taken; as loop count, -1
  // repeats forever and 0 plays once.
  const int channel = Mix().PlayChannel(-1, loaded.chunk, loop ? -1 : 0);
  const bool started = channel >= 0 && static_cast<size_t>(channel) < channelOwners_.size();
  if (started) {
    channelOwners_[static_cast<size_t>(channel)] = voice;
    voices_[voice] = Voice{channel, std::clamp(volume, 0.0f, 1.0f), loaded.peak};
    Rebalance();
  }
  SDL_UnlockAudio();
  if (!started) Log::Warningf("Audio clip \"{}\" not played: {}", assetPath, Mix_GetError());
  return started;
}

void MixerAudioBackend::Update() {
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(waiting_, [&](const Waiting& w) {
    const Loaded* loaded = Ready(w.file, w.assetPath);
    if (!loaded) return false;
    // A 0.3 second clip asked for 0.5 seconds ago would be over by now and is dropped; a loop
    // still starts.
    const bool over = !w.loop && std::chrono::duration<double>(now - w.asked).count() >= w.length;
    if (!over && Play(w.voice, *loaded, w.assetPath, w.loop, w.volume) && w.paused) {
      // Paused while waiting: the voice takes its channel now so that Resume finds it there.
      Mix().Pause(voices_[w.voice].channel);
    }
    return true;
  });
}

MixerAudioBackend::Waiting* MixerAudioBackend::FindWaiting(VoiceId voice) {
  auto it =
      std::find_if(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.voice == voice; });
  return it == waiting_.end() ? nullptr : &*it;
}

bool MixerAudioBackend::sounding(VoiceId voice) const {
  const int channel = Channel(voice);
  // The channel is checked first because Mix_Playing(-1) would count all channels.
  return channel >= 0 && Mix().Playing(channel);
}

void MixerAudioBackend::Stop(VoiceId voice) {
  std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
  // The check matters: Mix_HaltChannel(-1) would stop every channel. This comes before the erase
  // because Channel looks the voice up in voices_.
  if (const int channel = Channel(voice); channel >= 0) Mix().HaltChannel(channel);
  voices_.erase(voice);
  Rebalance();
}

void MixerAudioBackend::Pause(VoiceId voice) {
  if (Waiting* w = FindWaiting(voice)) w->paused = true;
  if (const int channel = Channel(voice); channel >= 0) Mix().Pause(channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
  if (Waiting* w = FindWaiting(voice)) w->paused = false;
  if (const int channel = Channel(voice); channel >= 0) Mix().Resume(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Waiting* w = FindWaiting(voice)) w->volume = std::clamp(volume, 0.0f, 1.0f);
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // The voice's own volume is stored without the shared gain, so Rebalance can work out the gain
  // afresh each time.
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  Rebalance();
}

}  // namespace engine
