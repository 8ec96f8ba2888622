/*
 * Collects named jobs and runs the chosen ones on several threads. Full only registers jobs; the
 * work happens in Run, which picks them by name prefix and lets the threads draw from a shared
 * counter. Jobs may run at the same time and finish in any order, so none may rely on another's
 * result.
 */
#include "assetgen/Generator.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "assetgen/families/Families.h"

namespace assetgen {

Generator Generator::Full() {
  Generator g;
  AddCurrencySprites(g);
  AddHudSprites(g);
  AddUiPieces(g);
  AddButtonIcons(g);
  AddItemIcons(g);
  AddPrizeAndQuestIcons(g);
  AddPitchTextures(g);
  AddBallTextures(g);
  AddKitTextures(g);
  AddStadiumTextures(g);
  AddPropTextures(g);
  AddEffectSounds(g);
  AddCrowdSounds(g);
  AddUiSounds(g);
  AddMusicLoops(g);
  AddHouseAdPictures(g);
  return g;
}

void Generator::Add(std::string name, Job job) {
  jobs_.emplace_back(std::move(name), std::move(job));
}

bool Generator::Run(AssetWriter& writer, int threads, const std::string& only) const {
  std::vector<std::string> prefixes;
  // "a,b" gives the prefixes a and b. Because of <=, an empty string still yields one empty
  // prefix, which matches each name and so selects the full set.
  for (size_t start = 0; start <= only.size();) {
    const size_t comma = std::min(only.find(',', start), only.size());
    prefixes.push_back(only.substr(start, comma - start));
    start = comma + 1;
  }
  std::vector<const Job*> chosen;
  for (const auto& [name, job] : jobs_) {
    if (std::any_of(prefixes.begin(), prefixes.end(),
                    [&](const std::string& p) { return name.rfind(p, 0) == 0; })) {
      chosen.push_back(&job);
    }
  }
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment hands each index to exactly one thread, and a thread that finishes
    // early simply takes the next job.
    for (size_t i = next++; i < chosen.size(); i = next++) (*chosen[i])(writer);
  };
  std::vector<std::thread> pool;
  // The inner max keeps the upper limit at 1 when nothing was chosen, as std::clamp needs limits
  // in order.
  const int count = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(1, chosen.size())));
  // Starts at 1 because the calling thread works too.
  for (int t = 1; t < count; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  // Read after the joins, when no job can still add a failure.
  return writer.failures() == 0;
}

}  // namespace assetgen
