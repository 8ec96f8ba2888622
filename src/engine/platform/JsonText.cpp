/*
 * Guards JSON parsing with cheap checks and loads data files without letting a bad one stop the
 * game. Parse tests size, then nesting, then syntax, so the costlier steps see only text that
 * passed the earlier ones. ReadDataObject asks the write queue first, then examines the path on
 * disk, and renames a regular file whose content was refused.
 */
#include "engine/platform/JsonText.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

bool JsonText::NestingWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so the quote in \" does not end the string and later
        // brackets are counted correctly.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[1]]" passes and "[[[" fails at its third bracket. Bracket kinds are
      // not matched here; the parser does that.
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string_view label,
                                              size_t maxBytes) {
  if (text.size() > maxBytes) {
    Log::Warningf("{}: larger than {} bytes; not read", label, maxBytes);
    return std::nullopt;
  }
  if (!NestingWithin(text)) {
    Log::Warningf("{}: nested deeper than {} levels; not read", label, kMaxDepth);
    return std::nullopt;
  }
  // The false turns exceptions off: bad text comes back as a discarded value, tested next.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    Log::Warningf("{}: not valid JSON; not read", label);
    return std::nullopt;
  }
  return parsed;
}

std::optional<nlohmann::json> JsonText::ReadDataObject(const std::filesystem::path& file, size_t maxBytes) {
  // Bytes still queued behind the frame are what the file holds for any reader; they are the game's
  // own, so there is nothing on disk to set aside.
  if (Files::Pending(file)) {
    const std::optional<std::string> text = Files::Read(file, maxBytes);
    std::optional<nlohmann::json> parsed = text ? Parse(*text, file.string(), maxBytes) : std::nullopt;
    if (parsed && parsed->is_object()) return parsed;
    return std::nullopt;
  }
  struct stat st {};
  // lstat describes a link itself, not its target, which lets the steps below tell links from
  // regular files.
  if (::lstat(file.c_str(), &st) != 0) return std::nullopt;
  const std::string label = file.string();
  std::optional<nlohmann::json> parsed;
  if (S_ISDIR(st.st_mode)) {
    Log::Warningf("{}: a folder stands where a file belongs; using the defaults", label);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    Log::Warningf("{}: not a regular file; using the defaults", label);
    return std::nullopt;
  }
  // A link's st_size is the length of its target path, so for links the limit is left to
  // Files::Read. A file too large leaves parsed empty and goes on to be set aside.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes && S_ISREG(st.st_mode)) {
    Log::Warningf("{}: larger than {} bytes; not read", label, maxBytes);
  } else if (auto text = Files::Read(file, maxBytes)) {
    parsed = Parse(*text, label, maxBytes);
    if (parsed && !parsed->is_object()) {
      Log::Warningf("{}: not a JSON object; not read", label);
      parsed.reset();
    }
    if (parsed) return parsed;
  } else {
    // Returns before the rename, so a file that could not be read keeps its name.
    Log::Warningf("{}: cannot be read; using the defaults", label);
    return std::nullopt;
  }
  // Only a regular file is set aside; a link is left where it is, pointing where it pointed.
  if (S_ISREG(st.st_mode)) {
    const std::filesystem::path aside = file.string() + ".corrupt";
    // On POSIX, rename replaces an earlier .corrupt file of the same name.
    if (std::rename(file.c_str(), aside.c_str()) == 0) {
      Log::Warningf("{}: kept as {}; using the defaults", label, aside.filename().string());
    }
  }
  return std::nullopt;
}

}  // namespace engine
