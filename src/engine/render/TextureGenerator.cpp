/*
 * Fills RGBA buffers pixel by pixel on the CPU, top row first, and hands them to
 * Texture::FromPixels. Sizes and counts are first raised to a minimum that keeps the divisions
 * valid. SoftDot returns one shared texture, so an edit to it reaches every holder; the other
 * generators build a new one per call.
 */
#include "engine/render/TextureGenerator.h"

#include <vector>

namespace engine {
namespace {

// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5, stored as 128.
std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}

// `i` counts pixels, not bytes.
void Put(std::vector<std::uint8_t>& px, size_t i, Color c) {
  px[i * 4 + 0] = Byte(c.r);
  px[i * 4 + 1] = Byte(c.g);
  px[i * 4 + 2] = Byte(c.b);
  px[i * 4 + 3] = Byte(c.a);
}

}  // namespace

std::shared_ptr<Texture> TextureGenerator::RadialFalloff(int size, float solidFraction) {
  // A size of 1 would make the centre `c` zero, and `c` is a divisor below.
  size = std::max(size, 2);
  std::vector<std::uint8_t> px(static_cast<size_t>(size * size) * 4);
  const float c = (static_cast<float>(size) - 1) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance from the centre in radii: 1 at the middle of an edge, about 1.41 in the corners,
      // which therefore end up transparent.
      const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / c;
      const float a = 1.0f - Mathf::SmoothStep(0, 1, Mathf::InverseLerp(solidFraction, 1.0f, d));
      Put(px, static_cast<size_t>(y * size + x), {1, 1, 1, d >= 1 ? 0 : a});
    }
  }
  return Texture::FromPixels(size, size, std::move(px), "radial");
}

std::shared_ptr<Texture> TextureGenerator::SoftDot() {
  static const std::shared_ptr<Texture> dot = RadialFalloff(32, 0.15f);
  return dot;
}

std::shared_ptr<Texture> TextureGenerator::Checker(int size, int cells, Color a, Color b) {
  size = std::max(size, 1);
  cells = std::max(cells, 1);
  std::vector<std::uint8_t> px(static_cast<size_t>(size * size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Multiplying before the integer division spreads leftover pixels over the cells. With size
      // 8 and 2 cells, x 3 gives 6 / 8 = 0 and x 4 gives 1.
      const bool odd = ((x * cells / size) + (y * cells / size)) % 2 == 1;
      Put(px, static_cast<size_t>(y * size + x), odd ? b : a);
    }
  }
  auto t = Texture::FromPixels(size, size, std::move(px), "checker");
  t->SetWrap(Texture::Wrap::Repeat);
  return t;
}

std::shared_ptr<Texture> TextureGenerator::Gradient(int height, Color top, Color bottom) {
  height = std::max(height, 2);
  std::vector<std::uint8_t> px(static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    // Dividing by height - 1 makes the last row exactly `bottom`; the minimum height of 2 keeps
    // the divisor above zero.
    const float t = static_cast<float>(y) / static_cast<float>(height - 1);
    Put(px, static_cast<size_t>(y),
        {Mathf::Lerp(top.r, bottom.r, t), Mathf::Lerp(top.g, bottom.g, t), Mathf::Lerp(top.b, bottom.b, t),
         Mathf::Lerp(top.a, bottom.a, t)});
  }
  return Texture::FromPixels(1, height, std::move(px), "gradient");
}

std::shared_ptr<Texture> TextureGenerator::Stripes(int width, int height, int bands, Color a, Color b) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  bands = std::max(bands, 1);
  std::vector<std::uint8_t> px(static_cast<size_t>(width * height) * 4);
  for (int y = 0; y < height; ++y) {
    // With height 8 and 4 bands, rows 2 and 3 fall in band 1 and take `b`. An even `bands` keeps
    // the colours alternating across the repeat.
    const bool odd = (y * bands / height) % 2 == 1;
    for (int x = 0; x < width; ++x) Put(px, static_cast<size_t>(y * width + x), odd ? b : a);
  }
  auto t = Texture::FromPixels(width, height, std::move(px), "stripes");
  t->SetWrap(Texture::Wrap::Repeat);
  return t;
}

}  // namespace engine
