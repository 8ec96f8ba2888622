#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <unordered_map>

#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Enough for the chunks before the samples in the files we make.
constexpr std::size_t kHeadBytes = 4096;

// The samples are the backend's to read; only the chunks before them are read here, and the whole file
// only when its format chunk comes later.
std::optional<WavHeader> ReadHeader(const std::filesystem::path& file) {
  const auto head = Files::ReadHead(file, kHeadBytes);
  if (!head) return std::nullopt;
  if (auto header = WavHeader::Parse(head->bytes, head->size)) return header;
  if (head->bytes.size() == head->size) return std::nullopt;
  const auto bytes = Files::Read(file);
  return bytes ? WavHeader::Parse(*bytes) : std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string assetPath, std::filesystem::path file, float length, int frequency,
                     int channels)
    : assetPath_(std::move(assetPath)),
      name_(std::filesystem::path(assetPath_).stem().string()),
      file_(std::move(file)),
      length_(length),
      frequency_(frequency),
      channels_(channels) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view assetPath) {
  // Every button asks for its tap sound: a clip in use is found by its asset path, without looking
  // for its file again (under the root it was found in).
  struct Known {
    std::weak_ptr<AudioClip> clip;
    unsigned rootVersion = 0;
  };
  static std::unordered_map<std::string, Known> known;
  Known& asked = known[std::string(assetPath)];
  if (asked.rootVersion == Assets::rootVersion()) {
    if (auto shared = asked.clip.lock()) return shared;
  }
  const auto file = Assets::Resolve(assetPath, {".wav"});
  if (!file) {
    Log::Warningf("Audio clip not found: \"{}\"", assetPath);
    return nullptr;
  }
  static std::unordered_map<std::string, std::weak_ptr<AudioClip>> cache;
  const std::string key = file->string();
  auto shared = cache[key].lock();
  if (!shared) {
    const auto header = ReadHeader(*file);
    if (!header) {
      Log::Warningf("Audio clip \"{}\" is not a readable WAV file", assetPath);
      return nullptr;
    }
    shared = std::make_shared<AudioClip>(std::string(assetPath), *file, static_cast<float>(header->seconds()),
                                         static_cast<int>(header->sampleRate), header->channels);
    cache[key] = shared;
  }
  asked = {shared, Assets::rootVersion()};
  return shared;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds) {
  return std::make_shared<AudioClip>(std::move(name), std::filesystem::path(), seconds, 44100, 1);
}

}  // namespace engine
