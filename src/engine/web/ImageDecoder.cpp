#include "engine/web/ImageDecoder.h"

#include <spdlog/fmt/fmt.h>
#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace engine {
namespace {

ImageDecodeResult Failure(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

ImageDecodeResult ImageDecoder::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
  if (bytes.empty()) return Failure("not an image: the body is empty");
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return Failure("image too large: over 2 GiB");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());

  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    return Failure(fmt::format("not an image: {}", stbi_failure_reason()));
  }
  if (width > limits.maxWidth || height > limits.maxHeight) {
    return Failure(fmt::format("image too large: {}x{} is over the {}x{} cap", width, height, limits.maxWidth,
                               limits.maxHeight));
  }

  // The flip flag is global in stb unless set per thread; another module flipping for GL must not turn
  // our pictures upside down.
  stbi_set_flip_vertically_on_load_thread(0);
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, STBI_rgb_alpha), stbi_image_free);
  if (!pixels) return Failure(fmt::format("not an image: {}", stbi_failure_reason()));

  ImageData image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
  return {std::move(image), {}};
}

}  // namespace engine
