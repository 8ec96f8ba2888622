#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RecordReader.h"

namespace engine {

// Authored data under one root folder: text assets by path, files by path with an expected
// extension, and record kinds as folders of JSON files loaded in file-name order.
class Assets {
 public:
  // --assets, else $FREEKICK_ASSETS, else an "assets" folder next to the binary or above it.
  static std::filesystem::path root();
  static void SetRoot(std::filesystem::path root);
  // Changes with every SetRoot: a cache that remembers what was missing asks again under a new root.
  static unsigned rootVersion();

  // Asset paths are relative and may not leave the root.
  static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                      std::initializer_list<std::string_view> extensions = {});
  // A text asset by path, with or without its extension (".txt", ".json", ".tsv" are tried).
  static std::optional<std::string> LoadText(std::string_view path);

  // Starts reading a file (as Resolve finds it) or a record folder's files on the worker threads: a
  // window has them read while it opens, before its first scene asks. Read, LoadText and
  // LoadRecordFolder then take those bytes once (waiting for them if need be) instead of reading
  // the file again. Asset files are not written while the game runs, so bytes read ahead stay true.
  static void ReadAhead(std::string_view path, std::initializer_list<std::string_view> extensions = {});
  static void ReadFolderAhead(std::string_view folder);
  // A file of the assets (Files::Read), or its bytes read ahead.
  static std::optional<std::string> Read(const std::filesystem::path& file);

  struct Record {
    std::string name;  // file name without ".json"
    std::string file;  // folder/name.json, for messages
    // Held apart so that this header needs only the library's declarations.
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json& data() const { return *document; }
  };
  // Every JSON record of a folder in file-name order; a malformed file is logged and skipped.
  static std::vector<Record> LoadRecordFolder(std::string_view folder);

  // Records decoded with `decode`; the record keeps its file name in `name` when the decoder wants it.
  template <class T>
  static std::vector<T> LoadRecords(std::string_view folder,
                                    const std::function<void(RecordReader&, const std::string& name, T&)>& decode) {
    std::vector<T> out;
    for (const Record& r : LoadRecordFolder(folder)) {
      RecordReader reader(r.data(), r.file);
      T value{};
      decode(reader, r.name, value);
      out.push_back(std::move(value));
    }
    return out;
  }
};

}  // namespace engine
