#include "engine/render/Texture.h"

#include <stb_image.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/render/GpuResources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& TextureCache() {
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
  return cache;
}

std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& SpriteCache() {
  static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
  return cache;
}

bool SizeMatches(int width, int height, const std::vector<std::uint8_t>& rgba) {
  return width > 0 && height > 0 &&
         rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

}  // namespace

Texture::~Texture() {
  GpuResources::Release(gpuHandle);
}

std::shared_ptr<Texture> Texture::Load(std::string_view assetPath) {
  auto& cache = TextureCache();
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
  const auto file = Assets::Resolve(assetPath, {".png"});
  if (!file) {
    Log::Warningf("Texture not found: \"{}\"", assetPath);
    return nullptr;
  }
  const auto bytes = Files::Read(*file);
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = bytes ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                                static_cast<int>(bytes->size()), &w, &h, &channels, 4)
                        : nullptr;
  if (!data) {
    Log::Warningf("Texture cannot be decoded: \"{}\" ({})", assetPath, stbi_failure_reason());
    return nullptr;
  }
  std::vector<std::uint8_t> rgba(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  auto texture = FromPixels(w, h, std::move(rgba), std::string(assetPath));
  cache.emplace(std::string(assetPath), texture);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             std::string name) {
  if (!SizeMatches(width, height, rgba)) {
    Log::Warningf("Texture \"{}\": {} bytes do not make {}x{} RGBA pixels", name, rgba.size(), width, height);
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->width_ = width;
  t->height_ = height;
  t->pixels_ = std::move(rgba);
  t->name_ = std::move(name);
  return t;
}

std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = FromPixels(1, 1, {255, 255, 255, 255}, "white");
  return white;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
  if (!SizeMatches(width_, height_, rgba)) {
    Log::Warningf("Texture \"{}\": SetPixels with {} bytes ignored ({}x{})", name_, rgba.size(), width_,
                  height_);
    return;
  }
  pixels_ = std::move(rgba);
  ++version_;
}

void Texture::SetFilter(Filter f) {
  if (f == filter_) return;
  filter_ = f;
  ++version_;
}

void Texture::SetWrap(Wrap w) {
  if (w == wrap_) return;
  wrap_ = w;
  ++version_;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view assetPath) {
  auto& cache = SpriteCache();
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
  auto texture = Texture::Load(assetPath);
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->name = std::string(assetPath);
  cache.emplace(std::string(assetPath), sprite);
  return sprite;
}

}  // namespace engine
