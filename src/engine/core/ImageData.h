#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded pixels: 8-bit RGBA, rows from the top of the picture down, no padding between rows.
// (Named apart from the UI's Image widget, which shows one of these.)
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
