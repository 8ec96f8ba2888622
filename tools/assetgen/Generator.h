#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assetgen/AssetWriter.h"

namespace assetgen {

// The list of things to make. Each job writes one asset or a small family of them and depends
// on nothing but its own seeds, so jobs can run in any order on any number of threads.
class Generator {
 public:
  using Job = std::function<void(AssetWriter&)>;

  // Every asset of the game.
  static Generator Full();

  void Add(std::string name, Job job);
  // Runs the jobs whose name starts with one of the comma-separated prefixes in `only` (all
  // when empty); false if a file failed.
  bool Run(AssetWriter& writer, int threads, const std::string& only = "") const;
  size_t size() const { return jobs_.size(); }

 private:
  std::vector<std::pair<std::string, Job>> jobs_;
};

}  // namespace assetgen
