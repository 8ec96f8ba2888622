/*
 * Paints small textures in memory, four bytes to a pixel in RGBA order. NetMesh and Target start
 * from a zeroed, fully transparent buffer and Put only the pixels that should show; Grass leaves
 * the painting to TextureGenerator.
 */
#include "scenes/SceneTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"

namespace freekick {
namespace {

std::uint8_t Byte(float v) {
  // Adding 0.5 rounds to nearest, so 0.25 gives 64. Clamping first keeps the result within a byte.
  return static_cast<std::uint8_t>(engine::Mathf::Clamp01(v) * 255.0f + 0.5f);
}

void Put(std::vector<std::uint8_t>& px, int width, int x, int y, engine::Color c) {
  // Nothing checks the range, so x and y must lie inside the image. At width 64, pixel (2, 1)
  // starts at byte 264.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  px[i] = Byte(c.r);
  px[i + 1] = Byte(c.g);
  px[i + 2] = Byte(c.b);
  px[i + 3] = Byte(c.a);
}

}  // namespace

std::shared_ptr<engine::Texture> SceneTextures::NetMesh(int cellsX, int cellsY) {
  constexpr int kCell = 8;
  constexpr int kLine = 1;
  const int width = std::max(1, cellsX) * kCell;
  const int height = std::max(1, cellsY) * kCell;
  std::vector<std::uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Lines run along the low edges of a cell only: three cells give 24 pixels with lines at 0,
      // 8 and 16.
      if (x % kCell < kLine || y % kCell < kLine) Put(px, width, x, y, {1, 1, 1, 0.9f});
    }
  }
  return engine::Texture::FromPixels(width, height, std::move(px), "NetMesh");
}

std::shared_ptr<engine::Texture> SceneTextures::Target(engine::Color centre) {
  constexpr int kSize = 64;
  std::vector<std::uint8_t> px(kSize * kSize * 4, 0);
  const float half = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from the pixel's centre, with 1 at the rim. A corner pixel gets about 1.39 and
      // stays transparent.
      const float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
      if (r > 1.0f) continue;
      if (r > 0.8f) {
        Put(px, kSize, x, y, engine::Color::White());
      } else if (r < 0.45f) {
        Put(px, kSize, x, y, centre);
      } else {
        Put(px, kSize, x, y, {1, 1, 1, 0.25f});
      }
    }
  }
  return engine::Texture::FromPixels(kSize, kSize, std::move(px), "GoalTarget");
}

std::shared_ptr<engine::Texture> SceneTextures::Grass() {
  auto texture =
      engine::TextureGenerator::Stripes(8, 64, 2, {0.23f, 0.55f, 0.20f, 1}, {0.27f, 0.62f, 0.23f, 1});
  texture->SetWrap(engine::Texture::Wrap::Repeat);
  return texture;
}

}  // namespace freekick
