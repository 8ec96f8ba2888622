#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// CPU pixels (RGBA8, row 0 = top of the image) plus a lazily created GPU texture when a renderer exists.
// A texture loaded from a file while nothing presents frames keeps the file's bytes and decodes them on
// the first call to pixels(): headless runs read the size of hundreds of images and draw none.
class Texture {
 public:
  Texture() = default;
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // "UIReferences/billetes" -> .png; cached by path; nullptr + log when missing.
  static std::shared_ptr<Texture> Load(std::string_view assetPath);
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             std::string name = "");
  // A texture of the given size whose pixels are decoded from `encoded` (a PNG) when first read.
  static std::shared_ptr<Texture> FromEncoded(int width, int height, std::string encoded, std::string name);
  // 1x1 white.
  static std::shared_ptr<Texture> White();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const;
  const std::string& name() const { return name_; }

  // Same size as before; marks the GPU copy stale.
  void SetPixels(std::vector<std::uint8_t> rgba);
  // Changes the pixels where they are (same size) and marks the GPU copy stale: a glyph written
  // into an atlas page costs the glyph, not a copy of the page.
  template <class Edit>
  void EditPixels(Edit&& edit) {
    edit(pixels_);
    ++version_;
  }
  // Bumped by SetPixels and EditPixels.
  std::uint64_t version() const { return version_; }

  enum class Filter { Nearest, Linear };
  void SetFilter(Filter f);
  Filter filter() const { return filter_; }
  enum class Wrap { Clamp, Repeat };
  void SetWrap(Wrap w);
  Wrap wrap() const { return wrap_; }

  // Owned by the renderer backend (opaque to everyone else).
  void* gpuHandle = nullptr;

 private:
  void DecodePending() const;

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<std::uint8_t> pixels_;
  // The file's bytes while they wait to be decoded.
  mutable std::string encoded_;
  std::string name_;
  std::uint64_t version_ = 0;
  Filter filter_ = Filter::Linear;
  Wrap wrap_ = Wrap::Clamp;
};

// A sprite is a texture region.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vector2 uvMin{0, 0};
  Vector2 uvMax{1, 1};
  std::string name;

  // The whole texture; cached by path.
  static std::shared_ptr<Sprite> Load(std::string_view assetPath);
};

}  // namespace engine
