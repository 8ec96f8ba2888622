#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <map>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& TextureCache() {
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
  return cache;
}

// Paths that did not load, with the asset root's version they were missed under.
std::map<std::string, unsigned, std::less<>>& TextureMisses() {
  static std::map<std::string, unsigned, std::less<>> misses;
  return misses;
}

std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& SpriteCache() {
  static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
  return cache;
}

bool SizeMatches(int width, int height, const std::vector<std::uint8_t>& rgba) {
  return width > 0 && height > 0 &&
         rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

// RGBA pixels of a PNG in memory, row 0 at the top; empty when it does not decode.
std::vector<std::uint8_t> DecodePixels(std::string_view bytes, int& w, int& h) {
  int channels = 0;
  // The flip flag is global in stb unless set per thread; rows must stay top first here.
  stbi_set_flip_vertically_on_load_thread(0);
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) return {};
  std::vector<std::uint8_t> rgba(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return rgba;
}

// What a decoding job gives: the pixels, and why there are none.
std::pair<std::vector<std::uint8_t>, const char*> Decoded(std::string_view bytes, int& w, int& h) {
  std::vector<std::uint8_t> rgba = DecodePixels(bytes, w, h);
  const char* failure = rgba.empty() ? stbi_failure_reason() : "";
  return {std::move(rgba), failure};
}

// The signature and the IHDR chunk: all stbi_info needs for a PNG's size (a paletted one needs more).
constexpr size_t kPngHeadBytes = 33;

bool Measure(std::string_view bytes, int& w, int& h) {
  int channels = 0;
  return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &w, &h, &channels) != 0;
}

// Reads the whole file to learn its size, and keeps the bytes for decoding.
std::shared_ptr<Texture> ReadWhole(const std::filesystem::path& file, std::string_view assetPath) {
  std::optional<std::string> bytes = Files::Read(file);
  int w = 0, h = 0;
  if (!bytes || !Measure(*bytes, w, h)) {
    Log::Warningf("Texture cannot be decoded: \"{}\" ({})", assetPath,
                  bytes ? stbi_failure_reason() : "unreadable");
    return nullptr;
  }
  return Texture::FromEncoded(w, h, std::move(*bytes), std::string(assetPath));
}

}  // namespace

Texture::~Texture() {
  GpuResources::Release(gpuHandle);
}

std::shared_ptr<Texture> Texture::Open(std::string_view assetPath) {
  const auto file = Assets::Resolve(assetPath, {".png"});
  if (!file) {
    Log::Warningf("Texture not found: \"{}\"", assetPath);
    return nullptr;
  }
  // In a window the main thread reads only the header and a worker the rest; a file whose header is
  // not enough is read here and decoded there.
  if (RenderSystem::presenting()) {
    if (auto ahead = ReadAhead(*file, assetPath)) return ahead;
  }
  auto texture = ReadWhole(*file, assetPath);
  if (texture && RenderSystem::presenting()) texture->StartDecoding();
  return texture;
}

std::shared_ptr<Texture> Texture::ReadAhead(const std::filesystem::path& file, std::string_view assetPath) {
  const auto head = Files::ReadHead(file, kPngHeadBytes);
  int w = 0, h = 0;
  if (!head || !Measure(head->bytes, w, h)) return nullptr;
  auto t = FromEncoded(w, h, "", std::string(assetPath));
  t->StartJob([file](int& width, int& height) -> std::pair<std::vector<std::uint8_t>, const char*> {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) return {{}, "unreadable"};
    return Decoded(*bytes, width, height);
  });
  return t;
}

std::shared_ptr<Texture> Texture::Load(std::string_view assetPath) {
  auto& cache = TextureCache();
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
  // Misses are kept too, so a screen asking for a missing sprite every frame logs once; but only
  // under the root they were missed in, since a scene may load its art before the root is chosen.
  auto& misses = TextureMisses();
  const auto missed = misses.find(assetPath);
  if (missed != misses.end() && missed->second == Assets::rootVersion()) return nullptr;
  std::shared_ptr<Texture> texture = Open(assetPath);
  if (!texture) {
    misses.insert_or_assign(std::string(assetPath), Assets::rootVersion());
    return nullptr;
  }
  if (missed != misses.end()) misses.erase(missed);
  return cache.emplace(std::string(assetPath), std::move(texture)).first->second;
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

std::shared_ptr<Texture> Texture::FromEncoded(int width, int height, std::string encoded, std::string name) {
  auto t = std::make_shared<Texture>();
  t->width_ = width;
  t->height_ = height;
  t->encoded_ = std::move(encoded);
  t->name_ = std::move(name);
  return t;
}

struct Texture::Decoding {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  std::string failure;
};

const std::vector<std::uint8_t>& Texture::pixels() const {
  if (decoding_) FinishDecoding();
  if (!encoded_.empty()) DecodePending();
  return pixels_;
}

void Texture::StartDecoding() const {
  if (encoded_.empty() || decoding_) return;
  std::string encoded = std::move(encoded_);
  encoded_.clear();
  StartJob([encoded = std::move(encoded)](int& w, int& h) { return Decoded(encoded, w, h); });
}

void Texture::StartJob(std::function<std::pair<std::vector<std::uint8_t>, const char*>(int&, int&)> make) const {
  auto job = std::make_shared<Decoding>();
  decoding_ = job;
  // The job owns what it reads and writes: the texture may be gone before it runs.
  Workers::Shared().Submit([job, make = std::move(make)] {
    int w = 0, h = 0;
    auto [rgba, failure] = make(w, h);
    {
      const std::lock_guard lock(job->mutex);
      job->rgba = std::move(rgba);
      job->width = w;
      job->height = h;
      job->failure = failure ? failure : "";
      job->finished = true;
    }
    job->done.notify_all();
  });
}

std::shared_ptr<Texture> Texture::MadeAhead(int width, int height, std::function<std::vector<std::uint8_t>()> make,
                                            std::string name) {
  if (!RenderSystem::presenting()) return FromPixels(width, height, make(), std::move(name));
  auto t = std::make_shared<Texture>();
  t->width_ = width;
  t->height_ = height;
  t->name_ = std::move(name);
  t->StartJob([width, height, make = std::move(make)](int& w, int& h) {
    w = width;
    h = height;
    return std::make_pair(make(), "");
  });
  return t;
}

void Texture::FinishDecoding() const {
  std::shared_ptr<Decoding> job = std::move(decoding_);
  decoding_.reset();
  std::unique_lock lock(job->mutex);
  job->done.wait(lock, [&job] { return job->finished; });
  Adopt(std::move(job->rgba), job->width, job->height, job->failure.c_str());
}

void Texture::DecodePending() const {
  int w = 0, h = 0;
  auto [rgba, failure] = Decoded(encoded_, w, h);
  encoded_.clear();
  encoded_.shrink_to_fit();
  Adopt(std::move(rgba), w, h, failure);
}

void Texture::Adopt(std::vector<std::uint8_t> rgba, int w, int h, const char* failure) const {
  pixels_ = std::move(rgba);
  if (w == width_ && h == height_ && !pixels_.empty()) return;
  // The header read at load time promised this size; a body that does not decode shows transparent.
  Log::Warningf("Texture cannot be decoded: \"{}\" ({})", name_,
                *failure ? failure : "not the size its header gave");
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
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
  encoded_.clear();
  decoding_.reset();
  Changed();
}

void Texture::SetFilter(Filter f) {
  if (f == filter_) return;
  filter_ = f;
  Changed();
}

void Texture::SetWrap(Wrap w) {
  if (w == wrap_) return;
  wrap_ = w;
  Changed();
}

void Texture::Changed() {
  ++version_;
  editsSince_ = version_;
  editTop_ = editBottom_ = 0;
}

void Texture::NoteEditedRows(int top, int bottom) {
  top = std::clamp(top, 0, height_);
  bottom = std::clamp(bottom, top, height_);
  if (editTop_ >= editBottom_) {
    editsSince_ = version_;
    editTop_ = top;
    editBottom_ = bottom;
  } else {
    editTop_ = std::min(editTop_, top);
    editBottom_ = std::max(editBottom_, bottom);
  }
  ++version_;
}

bool Texture::EditedRowsSince(std::uint64_t version, int& top, int& bottom) const {
  if (version < editsSince_ || version >= version_ || editTop_ >= editBottom_) return false;
  top = editTop_;
  bottom = editBottom_;
  return true;
}

void Texture::ForgetEditedRows() const {
  editsSince_ = version_;
  editTop_ = editBottom_ = 0;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view assetPath) {
  auto& cache = SpriteCache();
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
  // A missing file is remembered by the texture cache, under its root.
  auto texture = Texture::Load(assetPath);
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->name = std::string(assetPath);
  return cache.emplace(std::string(assetPath), std::move(sprite)).first->second;
}

}  // namespace engine
