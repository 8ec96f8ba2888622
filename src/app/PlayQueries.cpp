/*
 * Registers the scenario queries that read and change level progress, the running attempt and the
 * ticket count, and turns two game callbacks into event lines. Queries about a named level go
 * through LevelQuery, which resolves the id before a plain getter or setter sees the level; the
 * others read static game state or search the current world at each call. The callbacks reach the
 * output through EmitEvent, which looks up the runner when the event happens, so registration may
 * come before a runner exists. A getter that returns nothing makes an expectation fail, while a
 * setter that returns false stops the script with an error.
 */
#include "app/PlayQueries.h"

#include <nlohmann/json.hpp>

#include "app/CoreQueries.h"
#include "app/ScenarioRunner.h"
#include "core/SerializationManager.h"
#include "engine/core/World.h"
#include "play/ClockInGame.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"
#include "play/LevelManager.h"
#include "play/ServiceSeams.h"
#include "rewards/RouletteManager.h"

namespace freekick {
namespace {

std::optional<std::string> Number(int value) {
  return std::to_string(value);
}

// A query of one level's progress, named by its id.
ScenarioRunner::Query LevelQuery(std::optional<std::string> (*get)(const LevelInfo&),
                                 bool (*set)(LevelInfo&, const std::string&)) {
  // Both accessors are plain function pointers, so the lambdas handed in must not capture
  // anything.
  return {true,
          [get](const std::string& id) -> std::optional<std::string> {
            const LevelInfo* level = LevelManager::Find(id);
            return level ? get(*level) : std::nullopt;
          },
          [set](const std::string& id, const std::string& value) {
            LevelInfo* level = LevelManager::Find(id);
            // The null test comes first, so the setter runs only on a level that was found; an
            // unknown id counts as a failed set.
            return level && set(*level, value);
          }};
}

const char* RewardName(ServiceSeams::rewardTypes type) {
  switch (type) {
    case ServiceSeams::rewardTypes::coins:
      return "coins";
    case ServiceSeams::rewardTypes::hardCoins:
      return "hardCoins";
    case ServiceSeams::rewardTypes::lifes:
      return "lifes";
  }
  // Reached for a value that none of the cases names; the reward line then carries an empty type.
  return "";
}

void EmitEvent(const nlohmann::ordered_json& event) {
  // Without a current runner the event is dropped, so the listeners may stay attached while the
  // game runs outside a scenario.
  if (ScenarioRunner* runner = ScenarioRunner::Current()) runner->Emit(event);
}

}  // namespace

void RegisterPlayQueries() {
  ScenarioRunner::RegisterQuery("tickets", Balance(RouletteManager::tickets, RouletteManager::SetTickets));
  ScenarioRunner::RegisterQuery("level", {false,
                                          [](const std::string&) -> std::optional<std::string> {
                                            if (!LevelManager::currentLevel) return std::nullopt;
                                            return LevelManager::currentLevel->levelId;
                                          },
                                          [](const std::string&, const std::string& id) {
                                            LevelInfo* level = LevelManager::Find(id);
                                            // An unknown id leaves the current level as it was,
                                            // and the false result makes the runner report the set
                                            // as failed.
                                            if (level) LevelManager::currentLevel = level;
                                            return level != nullptr;
                                          }});
  // The empty setter makes the query read-only: the runner answers a `set score` with "cannot be
  // set".
  ScenarioRunner::RegisterQuery(
      "score", {false, [](const std::string&) { return Number(GameManager::currentScore()); }, {}});
  ScenarioRunner::RegisterQuery(
      "shots", {false, [](const std::string&) { return Number(GameManager::currentShoots()); }, {}});
  ScenarioRunner::RegisterQuery(
      "timeLeft", {false,
                   [](const std::string&) -> std::optional<std::string> {
                     engine::World* world = engine::World::Current();
                     const ClockInGame* clock = world ? world->FindObjectOfType<ClockInGame>(true) : nullptr;
                     // No world or no clock means no value, so an expectation fails as not
                     // available and is not compared with a made-up 0.
                     if (!clock) return std::nullopt;
                     return std::to_string(clock->timeLeft.count());
                   },
                   {}});
  ScenarioRunner::RegisterQuery(
      "stars", LevelQuery([](const LevelInfo& level) { return Number(level.starAmount()); },
                          [](LevelInfo& level, const std::string& value) {
                            const std::optional<int32_t> stars = SerializationManager::ParseInt(value);
                            // Text that does not parse leaves the stars untouched and fails the
                            // set.
                            if (stars) level.SetStarAmount(*stars);
                            return stars.has_value();
                          }));
  ScenarioRunner::RegisterQuery("unlock", LevelQuery(
                                              [](const LevelInfo& level) -> std::optional<std::string> {
                                                // Written as True/False; the runner compares such
                                                // flags without regard to case, so a script may say
                                                // `true`.
                                                return level.unlock() ? "True" : "False";
                                              },
                                              [](LevelInfo& level, const std::string& value) {
                                                const std::optional<bool> open =
                                                    SerializationManager::ParseBool(value);
                                                if (open) level.SetUnlock(*open);
                                                return open.has_value();
                                              }));

  // Registering again replaces the listener instead of announcing each result twice.
  static engine::Connection results;
  results = HudSetter::OnShowResult.Add([](bool won, int stars) {
    EmitEvent({{"event", "finish"}, {"won", won}, {"stars", stars}});
  });
  // The capture takes the handler installed so far before the assignment replaces it, so the new
  // handler wraps the old one.
  ServiceSeams::ShowReward = [previous = ServiceSeams::ShowReward](int amount,
                                                                   ServiceSeams::rewardTypes type) {
    // Emitted before the wrapped handler runs, so the reward line precedes any line that handler
    // causes.
    EmitEvent({{"event", "reward"}, {"amount", amount}, {"type", RewardName(type)}});
    previous(amount, type);
  };
}

}  // namespace freekick
