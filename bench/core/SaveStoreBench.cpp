#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/SerializationManager.h"
#include "engine/platform/Files.h"

namespace {

// A save-store folder on the machine's real disk (the build folder), not a memory file system, so the
// write figure includes the cost of flushing to disk.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::current_path() / "bench-save-XXXXXX").string();
    if (::mkdtemp(pattern.data())) folder_ = pattern;
    engine::Files::SetDataDir(folder_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

void BM_SaveStoreWrite(benchmark::State& state) {
  BenchFolder folder;
  int32_t coins = 0;
  for (auto _ : state) freekick::SerializationManager::SaveFile("coins", ++coins);
}
BENCHMARK(BM_SaveStoreWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveStoreRead(benchmark::State& state) {
  BenchFolder folder;
  freekick::SerializationManager::SaveFile("coins", 1250);
  for (auto _ : state) benchmark::DoNotOptimize(freekick::SerializationManager::ReadFileInt("coins", 0));
}
BENCHMARK(BM_SaveStoreRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
