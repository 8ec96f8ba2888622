#include "engine/render/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Misses are cached too, so a screen asking for a missing sprite every frame logs once.
template <class T>
std::map<std::string, std::shared_ptr<T>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<T>, std::less<>> cache;
  return cache;
}

std::shared_ptr<Texture> Decode(std::string_view assetPath) {
  const auto file = Assets::Resolve(assetPath, {".png"});
  if (!file) {
    Log::Warningf("Texture not found: \"{}\"", assetPath);
    return nullptr;
  }
  const auto bytes = Files::Read(*file);
  if (!bytes) {
    Log::Warningf("Texture not readable: \"{}\"", assetPath);
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  // The flip flag is global in stb unless set per thread; rows must stay top first here.
  stbi_set_flip_vertically_on_load_thread(0);
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), static_cast<int>(bytes->size()),
                            &width, &height, &channels, STBI_rgb_alpha),
      stbi_image_free);
  if (!pixels) {
    Log::Warningf("Texture \"{}\" is not an image: {}", assetPath, stbi_failure_reason());
    return nullptr;
  }
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  return Texture::FromPixels(width, height, std::vector<std::uint8_t>(pixels.get(), pixels.get() + size),
                             std::string(assetPath));
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view assetPath) {
  auto& cache = Cache<Texture>();
  auto it = cache.find(assetPath);
  if (it == cache.end()) it = cache.emplace(std::string(assetPath), Decode(assetPath)).first;
  return it->second;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             std::string name) {
  auto texture = std::make_shared<Texture>();
  texture->width_ = std::max(0, width);
  texture->height_ = std::max(0, height);
  texture->name_ = std::move(name);
  texture->SetPixels(std::move(rgba));
  return texture;
}

std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = FromPixels(1, 1, {255, 255, 255, 255}, "white");
  return white;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
  const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  if (rgba.size() != expected) {
    Log::Warningf("Texture \"{}\": {} bytes given for {}x{} pixels", name_, rgba.size(), width_, height_);
    rgba.resize(expected, 0);
  }
  pixels_ = std::move(rgba);
  ++version_;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view assetPath) {
  auto& cache = Cache<Sprite>();
  auto it = cache.find(assetPath);
  if (it != cache.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  if (auto texture = Texture::Load(assetPath)) {
    sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->name = std::string(assetPath);
  }
  return cache.emplace(std::string(assetPath), sprite).first->second;
}

}  // namespace engine
