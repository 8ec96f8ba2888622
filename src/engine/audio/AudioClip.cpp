#include "engine/audio/AudioClip.h"

#include <unordered_map>

#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

namespace engine {

AudioClip::AudioClip(std::string assetPath, std::filesystem::path file, float length, int frequency,
                     int channels)
    : assetPath_(std::move(assetPath)),
      name_(std::filesystem::path(assetPath_).stem().string()),
      file_(std::move(file)),
      length_(length),
      frequency_(frequency),
      channels_(channels) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view assetPath) {
  const auto file = Assets::Resolve(assetPath, {".wav"});
  if (!file) {
    Log::Warningf("Audio clip not found: \"{}\"", assetPath);
    return nullptr;
  }
  static std::unordered_map<std::string, std::weak_ptr<AudioClip>> cache;
  const std::string key = file->string();
  if (auto shared = cache[key].lock()) return shared;
  const auto bytes = Files::Read(*file);
  const auto header = bytes ? WavHeader::Parse(*bytes) : std::nullopt;
  if (!header) {
    Log::Warningf("Audio clip \"{}\" is not a readable WAV file", assetPath);
    return nullptr;
  }
  auto clip =
      std::make_shared<AudioClip>(std::string(assetPath), *file, static_cast<float>(header->seconds()),
                                  static_cast<int>(header->sampleRate), header->channels);
  cache[key] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds) {
  return std::make_shared<AudioClip>(std::move(name), std::filesystem::path(), seconds, 44100, 1);
}

}  // namespace engine
