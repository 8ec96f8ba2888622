// Any bytes as a WAV file: measuring it must never read past the bytes, and what it accepts is playable
// arithmetic: channels, rate and frame size set, and no more sample bytes than the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/audio/WavHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto header = engine::WavHeader::Parse(bytes);
  if (!header) return 0;
  if (header->channels == 0 || header->sampleRate == 0 || header->blockAlign == 0) std::abort();
  if (header->dataBytes > size) std::abort();
  if (!(header->seconds() >= 0)) std::abort();
  return 0;
}
