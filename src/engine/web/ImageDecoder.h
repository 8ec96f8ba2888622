#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/ImageData.h"

namespace engine {

// Largest picture a decode accepts. Checked against the file's header before any pixel is decoded, so a
// small file announcing a huge picture costs nothing.
struct ImageLimits {
  int maxWidth = 4096;
  int maxHeight = 4096;
};

struct ImageDecodeResult {
  std::optional<ImageData> image;
  std::string error;  // empty when `image` holds the picture
};

// Turns PNG, JPEG, BMP, GIF (first frame) or TGA bytes into RGBA pixels.
class ImageDecoder {
 public:
  static ImageDecodeResult Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
};

}  // namespace engine
