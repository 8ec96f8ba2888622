#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace freekick {

// The save store: the player's progress as one small text file per key ("<key>.dat") in the data
// folder. Keys booked together (a won level, a claim) are written inside a Batch, so their folder is
// flushed once after their files.
//
// Each key's text is kept in memory once read or written, for the data folder it was read in: a
// scene's wake reads hundreds of keys, and every write of a key goes through here, so the copy stays
// the file's content. A write replaces the file unless the copy (or the file) already holds the value.
// A file that is there but cannot be read (too large, a folder) or begins with a byte-order mark is not
// kept and is read again on every read, as is a key whose write failed. Files changed outside the game
// while it runs (a test planting bytes) are seen only after Forget. Main thread only.
//
// A write never leaves a torn value (engine::Files::WriteAtomic replaces the file). A key becomes a file
// name, so a key that could name something outside the folder is refused (logged; a refused write stores
// nothing, a refused read returns the default). A file whose text does not parse reads as the default
// and logs its key. Nothing here throws.
class SerializationManager {
 public:
  using Batch = engine::Files::Batch;

  static void SaveFile(std::string_view key, std::string_view text);
  // Without this a string literal would convert to bool and be saved as a flag.
  static void SaveFile(std::string_view key, const char* text) { SaveFile(key, std::string_view(text)); }
  static void SaveFile(std::string_view key, int32_t value);
  static void SaveFile(std::string_view key, bool value);

  static std::string ReadFileString(std::string_view key, std::string_view defaultValue);
  static int32_t ReadFileInt(std::string_view key, int32_t defaultValue);
  static bool ReadFileBool(std::string_view key, bool defaultValue);

  // Empty, or holding a path separator, "..", or a NUL: such a key could leave the data folder.
  static bool IsSafeKey(std::string_view key);
  // The file of a key in the data folder (engine::Files::DataDir); empty for a refused key.
  static std::filesystem::path PathOf(std::string_view key);

  // Drops the in-memory copies: the next read of each key reads its file.
  static void Forget();
  // Reads every value file of the data folder into memory (once per folder), calling `between` after
  // each; afterwards a key with no file is known to have none, so no read of the folder opens a file.
  // A scene's builder calls it, its checkpoints between the files, so the wake that follows reads
  // nothing from disk.
  static void Preload(const std::function<void()>& between);

  // The two parsed forms, as a read applies them to a file's text (byte-order mark already removed).
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);

 private:
  static std::string FileName(std::string_view key);
  // The file's text without a leading byte-order mark; nothing when there is no file.
  static std::optional<std::string> ReadText(std::string_view key);
  static void WriteText(std::string_view key, std::string_view text);
  template <class T>
  static T ReadParsed(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view),
                      std::string_view what);
};

}  // namespace freekick
