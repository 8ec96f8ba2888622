#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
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

// A value written again unchanged: the store's copy holds it, so the file is neither read nor rewritten.
void BM_SaveStoreUnchangedWrite(benchmark::State& state) {
  BenchFolder folder;
  freekick::SerializationManager::SaveFile("coins", 1250);
  for (auto _ : state) freekick::SerializationManager::SaveFile("coins", 1250);
}
BENCHMARK(BM_SaveStoreUnchangedWrite)->Unit(benchmark::kMicrosecond);

// Three keys booked together, as a first win books coins, tickets and stars; state.range(0) is 1 when
// they share one batch (one folder flush) and 0 when each write flushes its folder.
void BM_SaveStoreThreeKeys(benchmark::State& state) {
  BenchFolder folder;
  int32_t n = 0;
  const std::uint64_t before = engine::Files::flushCount();
  for (auto _ : state) {
    ++n;
    std::optional<freekick::SerializationManager::Batch> batch;
    if (state.range(0) == 1) batch.emplace();
    for (const char* key : {"coins", "tickets", "Level001_stars"}) freekick::SerializationManager::SaveFile(key, n);
  }
  state.counters["flushes"] = static_cast<double>(engine::Files::flushCount() - before) /
                              static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveStoreThreeKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveStoreRead(benchmark::State& state) {
  BenchFolder folder;
  freekick::SerializationManager::SaveFile("coins", 1250);
  for (auto _ : state) benchmark::DoNotOptimize(freekick::SerializationManager::ReadFileInt("coins", 0));
}
BENCHMARK(BM_SaveStoreRead)->Unit(benchmark::kMicrosecond);

// The same read with the store's copies dropped first: the file opened and read, as every read was
// before the store kept its values.
void BM_SaveStoreReadFromFile(benchmark::State& state) {
  BenchFolder folder;
  freekick::SerializationManager::SaveFile("coins", 1250);
  for (auto _ : state) {
    freekick::SerializationManager::Forget();
    benchmark::DoNotOptimize(freekick::SerializationManager::ReadFileInt("coins", 0));
  }
}
BENCHMARK(BM_SaveStoreReadFromFile)->Unit(benchmark::kMicrosecond);

// What a kept read still asks on every call: the data folder, which it must follow.
void BM_SaveStoreDataFolder(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Files::DataDir());
}
BENCHMARK(BM_SaveStoreDataFolder)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
