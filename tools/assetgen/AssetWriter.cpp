/*
 * Encodes pictures as PNG and sounds as WAV, stores them under one root folder and keeps a record
 * of each for manifest.json. Image and Audio do the slow encoding and disk work without the lock
 * and take mutex_ just to append to the shared lists, so threads can work in parallel. A failed
 * write raises the failure count and leaves no entry. WriteManifest lists what has been recorded
 * so far and reads the sizes from disk, so it has to come after the last Image or Audio call.
 */
#include "assetgen/AssetWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "assetgen/SoundPicture.h"

namespace assetgen {
namespace {

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

std::vector<uint8_t> EncodePng(const Canvas& canvas) {
  std::vector<uint8_t> rgba = canvas.ToRgba8();
  int channels = 4;
  if (canvas.IsOpaque()) {
    // Opaque art is stored without alpha: a quarter smaller and faster to write.
    channels = 3;
    // The write position j stays at or behind i, so the array can be packed in place: the third
    // pixel is read from byte 8 and stored at byte 6.
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
      rgba[j] = rgba[i];
      rgba[j + 1] = rgba[i + 1];
      rgba[j + 2] = rgba[i + 2];
    }
    rgba.resize(rgba.size() / 4 * 3);
  }
  std::vector<uint8_t> png;
  stbi_write_png_to_func(AppendBytes, &png, canvas.width(), canvas.height(), channels, rgba.data(),
                         canvas.width() * channels);
  return png;
}

Canvas Thumbnail(const Canvas& canvas) {
  constexpr float kSize = 128;
  const float scale = std::min(1.0f, kSize / static_cast<float>(std::max(canvas.width(), canvas.height())));
  // A 1024 by 4 strip scales by 0.125 to 128 by 0.5, which truncates to 0; the floor of 1 keeps
  // one row.
  const int w = std::max(1, static_cast<int>(canvas.width() * scale));
  const int h = std::max(1, static_cast<int>(canvas.height() * scale));
  Canvas thumb(w, h);
  thumb.DrawScaled(canvas, {{0, 0}, {static_cast<float>(w), static_cast<float>(h)}});
  return thumb;
}

}  // namespace

// Both settings are stb globals, shared by every writer in the process, so construct a writer
// before threads start encoding.
AssetWriter::AssetWriter(std::filesystem::path root, bool keepThumbnails)
    : root_(std::move(root)), keepThumbnails_(keepThumbnails) {
  // The lightest setting stb offers: files grow a few percent, writing gets markedly faster.
  stbi_write_png_compression_level = 5;
  // One fixed filter (Sub) instead of stb trying all five on every row: a third faster, files
  // barely larger.
  stbi_write_force_png_filter = 1;
}

bool AssetWriter::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) const {
  const std::filesystem::path target = root_ / path;
  std::error_code ec;
  // An error here is not tested: the stream then fails to open, and the flush below makes the
  // method return false.
  std::filesystem::create_directories(target.parent_path(), ec);
  // Written beside the target and renamed, so a reader never sees half a file.
  const std::filesystem::path temp = target.string() + ".tmp";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temp, target, ec);
  return !ec;
}

void AssetWriter::Fail(const std::string& path) {
  std::fprintf(stderr, "assetgen: could not write %s\n", path.c_str());
  std::lock_guard lock(mutex_);
  ++failures_;
}

void AssetWriter::Image(const std::string& path, const std::string& kind, const Canvas& canvas,
                        std::string note) {
  if (!WriteFile(path, EncodePng(canvas))) return Fail(path);
  Canvas thumb = keepThumbnails_ ? Thumbnail(canvas) : Canvas(0, 0);
  std::lock_guard lock(mutex_);
  // The seconds stay 0 here and the sizes stay 0 for audio; WriteManifest tells the two apart by
  // width.
  entries_.push_back({path, kind, canvas.width(), canvas.height(), 0, std::move(note)});
  if (keepThumbnails_) thumbnails_.emplace_back(path, std::move(thumb));
}

void AssetWriter::Audio(const std::string& path, const Sound& sound, bool loop) {
  if (!WriteFile(path, sound.ToWav())) return Fail(path);
  Canvas picture = keepThumbnails_ ? SoundPicture::Draw(sound, 128, 96) : Canvas(0, 0);
  std::lock_guard lock(mutex_);
  entries_.push_back({path, loop ? "loop" : "sound", 0, 0, sound.seconds(), ""});
  if (keepThumbnails_) thumbnails_.emplace_back(path, std::move(picture));
}

std::vector<AssetWriter::Entry> AssetWriter::entries() const {
  std::lock_guard lock(mutex_);
  // Threads finish in varying order, so sorting a copy by path gives the same result each run.
  std::vector<Entry> sorted = entries_;
  std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
  return sorted;
}

std::vector<std::pair<std::string, Canvas>> AssetWriter::thumbnails() const {
  std::lock_guard lock(mutex_);
  auto sorted = thumbnails_;
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return sorted;
}

int AssetWriter::failures() const {
  std::lock_guard lock(mutex_);
  return failures_;
}

bool AssetWriter::WriteManifest() const {
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  // entries() takes mutex_ itself, so this method must not hold it: a std::mutex cannot be locked
  // twice by one thread.
  for (const Entry& e : entries()) {
    nlohmann::ordered_json item{{"path", e.path}, {"kind", e.kind}};
    if (e.width > 0) {
      item["width"] = e.width;
      item["height"] = e.height;
    } else {
      // Rounded to the millisecond so the manifest reads well and stays stable.
      item["seconds"] = std::round(e.seconds * 1000.0) / 1000.0;
    }
    std::error_code ec;
    item["bytes"] = std::filesystem::file_size(root_ / e.path, ec);
    if (!e.note.empty()) item["note"] = e.note;
    files.push_back(std::move(item));
  }
  const nlohmann::ordered_json manifest{{"generator", "assetgen"}, {"files", files}};
  const std::string text = manifest.dump(2) + "\n";
  return WriteFile("manifest.json", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace assetgen
