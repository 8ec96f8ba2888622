/*
 * Lets a scenario read sign-in, achievement and score state, and reports opened addresses. The
 * queries look up their state whenever asked, while the address event is pushed through a
 * subscription to Device.
 */
#include "app/ServicesQueries.h"

#include <algorithm>

#include "app/ScenarioRunner.h"
#include "engine/platform/Device.h"
#include "engine/sdk/LocalGameServices.h"
#include "engine/sdk/Services.h"
#include "services/GameServicesManager.h"

namespace freekick {
namespace {

std::optional<std::string> Flag(bool value) {
  return value ? "True" : "False";
}

// What the local game services keep; a real SDK installed in their place has nothing to read back.
engine::sdk::LocalGameServices* Local() {
  // The cast gives null when another implementation is installed, and the callers then answer with
  // an empty optional.
  return dynamic_cast<engine::sdk::LocalGameServices*>(&engine::sdk::Services::gameServices());
}

std::optional<std::string> Achievement(const std::string& id) {
  engine::sdk::LocalGameServices* local = Local();
  if (!local) return std::nullopt;
  for (const auto& achievement : local->achievements()) {
    if (achievement.id == id) return Flag(achievement.unlocked);
  }
  // An id that is not in the list reads as False, the same as a locked achievement.
  return Flag(false);
}

std::optional<std::string> BestScore(const std::string& board) {
  engine::sdk::LocalGameServices* local = Local();
  if (!local) return std::nullopt;
  const auto scores = local->scores(board);
  // An empty list must leave here, because max_element would return end() and the code below
  // dereferences it.
  if (scores.empty()) return "none";
  const auto best = std::max_element(scores.begin(), scores.end(),
                                     [](const auto& a, const auto& b) { return a.score < b.score; });
  return std::to_string(best->score);
}

}  // namespace

void RegisterServicesQueries() {
  ScenarioRunner::RegisterQuery(
      "signedIn", {false, [](const std::string&) { return Flag(GameServicesManager::isConnected); }, {}});
  ScenarioRunner::RegisterQuery("achievement", {true, Achievement, {}});
  ScenarioRunner::RegisterQuery("leaderboard", {true, BestScore, {}});
  static engine::Connection urls;  // registered once for the process
  // A second registration would otherwise replace the live subscription.
  if (urls.connected()) return;
  urls = engine::Device::OnOpenUrl().Add([](const std::string& url) {
    // Addresses opened while no runner is current produce no event line.
    if (ScenarioRunner* runner = ScenarioRunner::Current()) runner->Emit({{"event", "openUrl"}, {"url", url}});
  });
}

}  // namespace freekick
