#pragma once

#include <filesystem>

namespace freekick {

// A fresh, private data folder for one played attempt, made the game's data folder for as long as it
// lives and removed with everything in it afterwards: bot attempts and replays start from a new
// player's save and leave the real one alone.
class ScratchDataDir {
 public:
  ScratchDataDir();
  ~ScratchDataDir();
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;

  bool ok() const { return !path_.empty(); }

 private:
  std::filesystem::path path_;
};

}  // namespace freekick
