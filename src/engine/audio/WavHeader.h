#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The facts of a RIFF/WAVE file the engine needs without decoding it: its sample format and how long
// it plays. Parse never reads past the bytes it is given and accepts nothing it cannot measure.
struct WavHeader {
  std::uint16_t format = 0;  // 1 integer PCM, 3 float, 0xFFFE extensible
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;  // bytes per frame (all channels)
  std::uint16_t bitsPerSample = 0;
  std::uint64_t dataBytes = 0;  // of the data chunk, cut to the bytes present

  double seconds() const { return static_cast<double>(dataBytes / blockAlign) / sampleRate; }

  static std::optional<WavHeader> Parse(std::string_view bytes) { return Parse(bytes, bytes.size()); }
  // From the first bytes of a file of `fileBytes`: the data chunk is measured against the whole file.
  static std::optional<WavHeader> Parse(std::string_view bytes, std::uint64_t fileBytes);
};

}  // namespace engine
