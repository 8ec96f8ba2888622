#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "assetgen/Canvas.h"
#include "assetgen/Sound.h"

namespace assetgen {

// Writes the generated files under one folder and remembers each for the manifest. Safe to
// call from several threads at once.
class AssetWriter {
 public:
  struct Entry {
    std::string path;  // relative to the output folder, with extension
    std::string kind;  // "sprite", "icon", "texture", "sound" or "loop"
    int width = 0;
    int height = 0;
    float seconds = 0;
    std::string note;  // how the image is laid out, where that is not obvious
  };

  explicit AssetWriter(std::filesystem::path root, bool keepThumbnails = false);

  void Image(const std::string& path, const std::string& kind, const Canvas& canvas, std::string note = "");
  void Audio(const std::string& path, const Sound& sound, bool loop);
  bool WriteManifest() const;

  // Entries sorted by path.
  std::vector<Entry> entries() const;
  // Small copies of the images written, for the contact sheet, sorted by path.
  std::vector<std::pair<std::string, Canvas>> thumbnails() const;
  int failures() const;

 private:
  bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) const;
  void Fail(const std::string& path);

  std::filesystem::path root_;
  bool keepThumbnails_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::vector<std::pair<std::string, Canvas>> thumbnails_;
  int failures_ = 0;
};

}  // namespace assetgen
