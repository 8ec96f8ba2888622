/*
 * Walks the chunks of a RIFF/WAVE prefix and fills a WavHeader from its format and data chunks,
 * without touching the samples. The little-endian readers do no range checks; Parse makes sure the
 * bytes are there before it calls them. The walk ends once both chunks are met, in either order,
 * and the result is nullopt if one is missing or if channels, sample rate or block size is zero,
 * which keeps seconds() from dividing by zero.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>

namespace engine {
namespace {
// Going through unsigned char stops bytes above 0x7F from sign-extending into the higher bits: 44
// AC 00 00 in hex gives 44100.
std::uint32_t Le32(std::string_view b, size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t Le16(std::string_view b, size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                            << 8);
}
}  // namespace

std::optional<WavHeader> WavHeader::Parse(std::string_view bytes, std::uint64_t fileBytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WavHeader h;
  bool haveFormat = false;
  bool haveData = false;
  std::uint64_t pos = 12;
  while (pos + 8 <= bytes.size() && !(haveFormat && haveData)) {
    const std::string_view id = bytes.substr(pos, 4);
    const std::uint64_t length = Le32(bytes, pos + 4);
    const std::uint64_t body = pos + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > bytes.size()) return std::nullopt;
      h.format = Le16(bytes, body);
      h.channels = Le16(bytes, body + 2);
      h.sampleRate = Le32(bytes, body + 4);
      h.blockAlign = Le16(bytes, body + 12);
      h.bitsPerSample = Le16(bytes, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      // The loop condition keeps body within bytes.size(), so the subtraction cannot wrap. With a
      // length of 1000, body at 44 and a 500-byte file, 456 is kept.
      h.dataBytes = std::min<std::uint64_t>(length, std::max<std::uint64_t>(fileBytes, bytes.size()) - body);
      haveData = true;
    }
    // Chunks are padded to an even length.
    pos = body + length + (length & 1);
  }
  if (!haveFormat || !haveData || h.channels == 0 || h.sampleRate == 0 || h.blockAlign == 0)
    return std::nullopt;
  return h;
}

}  // namespace engine
