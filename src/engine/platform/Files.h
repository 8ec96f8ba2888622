#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The persistent data folder and safe file access. Every write replaces the file atomically: the
// bytes go to a temporary file in the same folder, which is flushed to disk and renamed over the old
// file, and the folder is synced; a crash leaves either the old or the new content, never a torn one.
class Files {
 public:
  // $FREEKICK_DATA_DIR, else $XDG_DATA_HOME/freekick, else ~/.local/share/freekick; or what
  // SetDataDir chose (the --data-dir option).
  static std::filesystem::path DataDir();
  static void SetDataDir(std::filesystem::path dir);
  static void ResetDataDir();

  static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
  // WriteAtomic unless the file already holds exactly these bytes (then nothing is written or flushed).
  static bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes);
  static std::optional<std::string> Read(const std::filesystem::path& path);
  static bool Exists(const std::filesystem::path& path);
  static bool Remove(const std::filesystem::path& path);

  // Flushes to the device (files and folders) since the process started.
  static std::uint64_t flushCount();

  // Writes that belong together (the keys a won level books, a purchase, a claim). While a batch is
  // open each write still replaces its file atomically and flushes it, but the folders written in are
  // flushed once, when the outermost batch closes, instead of after every file. A crash before that
  // can lose the newest renames, never tear a value.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace engine
