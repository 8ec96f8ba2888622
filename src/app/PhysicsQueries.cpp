/*
 * Exposes the shot physics to scenarios in two ways. Listeners on the shoot and finish events keep
 * a process-wide tally and emit "shot" and "result" lines to the current runner, if there is one.
 * Queries read that tally or the live shared objects, and three of them can also be set, acting
 * through the scene's PracticeTurns. A setter returns false when its object is absent or the value
 * is unacceptable.
 */
#include "app/PhysicsQueries.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "physics/GoalDetermine.h"
#include "physics/GoalKeeperLevel.h"
#include "physics/Shoot.h"
#include "physics/Wall.h"
#include "scenes/PracticeTurns.h"

namespace freekick {
namespace {

// Running totals that nothing here resets, so a scenario should compare against an earlier reading
// if shots came before it. Until the first report lastGoal is false, the same as after a miss;
// reports tells the two apart.
struct Tally {
  int launches = 0;
  int reports = 0;
  int goals = 0;
  bool lastGoal = false;
  Area lastArea = Area::None;
};

// A function-local static is built on first use, so listeners and queries share one tally without
// depending on initialization order.
Tally& Counts() {
  static Tally t;
  return t;
}

using Query = ScenarioRunner::Query;

std::string Flag(bool v) {
  return v ? "true" : "false";
}

// Matches exactly, so "True" or "yes" gives no value and the setter can refuse it instead of
// taking it for false.
std::optional<bool> ParseFlag(const std::string& v) {
  if (v == "true" || v == "1") return true;
  if (v == "false" || v == "0") return false;
  return std::nullopt;
}

// The member pointer selects the counter, letting one function serve several queries. The tally is
// read when the query is asked, so the answer is current.
Query Counter(int Tally::*field) {
  return {
      false,
      [field](const std::string&) -> std::optional<std::string> { return std::to_string(Counts().*field); },
      {}};
}

// "X Y Z" to the centimetre; a coordinate that rounds to zero reads 0.00, never -0.00.
std::string Centimetres(const engine::Vector3& p) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2);
  for (int axis = 0; axis < 3; ++axis) {
    if (axis > 0) out << ' ';
    // Adding positive zero is what removes the minus sign: -0.004 scales to -0.4, rounds to -0,
    // and -0 + 0 is 0. A value of 1.236 scales to 123.6 and reads 1.24.
    out << std::round(p[axis] * 100.0f) / 100.0f + 0.0f;
  }
  return out.str();
}

// Null without a world or without a PracticeTurns in it, in which case the setters refuse.
PracticeTurns* Turns() {
  engine::World* w = engine::World::Current();
  return w ? w->FindObjectOfType<PracticeTurns>() : nullptr;
}

// "X Z" places every following turn at that spot; "random" lets each turn draw one.
bool SetSpot(const std::string& value) {
  PracticeTurns* turns = Turns();
  if (!turns) return false;
  if (value == "random") {
    turns->spot.reset();
  } else {
    std::istringstream in(value);
    float x = 0, z = 0;
    // Needs two numbers and a negative z: "0 -20" is accepted, while "0 5" and "0" are refused
    // before the stored spot is touched.
    if (!(in >> x >> z) || z >= 0.0f) return false;
    turns->spot = engine::Vector2{x, z};
  }
  // Sets the turn up again at once, so the change does not wait for the next shot.
  turns->TurnSetUp();
  return true;
}

// The runner listens for the whole run; the connections live as long as the process.
void RegisterEvents() {
  static engine::Connection shots, results;
  shots = Shoot::EventShoot.Add([] {
    // Counted before the runner is looked up, so the tally also grows when no runner is there to
    // emit to.
    ++Counts().launches;
    if (auto* runner = ScenarioRunner::Current()) runner->Emit({{"event", "shot"}});
  });
  results = GoalDetermine::EventFinishShoot.Add([](bool isGoal, Area area) {
    Tally& t = Counts();
    // Goes up for goals and misses alike, so reports minus goals is the number of misses.
    ++t.reports;
    t.goals += isGoal ? 1 : 0;
    t.lastGoal = isGoal;
    t.lastArea = area;
    if (auto* runner = ScenarioRunner::Current()) {
      runner->Emit({{"event", "result"}, {"goal", isGoal}, {"area", std::string(AreaName(area))}});
    }
  });
}

}  // namespace

void RegisterPhysicsQueries() {
  // Later calls return at once, which keeps a single set of listeners; a second one on the same
  // event would count each shot twice.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterEvents();
  ScenarioRunner::RegisterQuery("launches", Counter(&Tally::launches));
  ScenarioRunner::RegisterQuery("reports", Counter(&Tally::reports));
  ScenarioRunner::RegisterQuery("goals", Counter(&Tally::goals));
  ScenarioRunner::RegisterQuery(
      "lastGoal",
      {false, [](const std::string&) -> std::optional<std::string> { return Flag(Counts().lastGoal); }, {}});
  ScenarioRunner::RegisterQuery("lastArea", {false,
                                             [](const std::string&) -> std::optional<std::string> {
                                               return std::string(AreaName(Counts().lastArea));
                                             },
                                             {}});
  ScenarioRunner::RegisterQuery("ballLaunched", {false,
                                                 [](const std::string&) -> std::optional<std::string> {
                                                   if (!Shoot::share) return std::nullopt;
                                                   return Flag(Shoot::share->_isShoot);
                                                 },
                                                 {}});
  ScenarioRunner::RegisterQuery(
      "spot", {false,
               [](const std::string&) -> std::optional<std::string> {
                 if (!Shoot::share) return std::nullopt;
                 std::ostringstream out;
                 // Written as "X Z", the order the setter reads, in the stream's default format
                 // and not rounded to centimetres like the ball query.
                 out << Shoot::share->BallPositionX() << ' ' << Shoot::share->BallPositionZ();
                 return out.str();
               },
               [](const std::string&, const std::string& value) { return SetSpot(value); }});
  ScenarioRunner::RegisterQuery("ball", {false,
                                         [](const std::string&) -> std::optional<std::string> {
                                           // Answers with the word "none" where the neighbouring
                                           // queries give no value, so a scenario can compare
                                           // against a missing ball.
                                           if (!Shoot::share) return std::string("none");
                                           const engine::Vector3 p = Shoot::share->transform().position();
                                           return Centimetres(p);
                                         },
                                         {}});
  ScenarioRunner::RegisterQuery("keeperLevel", {false,
                                                [](const std::string&) -> std::optional<std::string> {
                                                  if (!GoalKeeperLevel::share) return std::nullopt;
                                                  return std::to_string(GoalKeeperLevel::share->_level);
                                                },
                                                [](const std::string&, const std::string& value) {
                                                  PracticeTurns* turns = Turns();
                                                  if (!turns || !GoalKeeperLevel::share) return false;
                                                  // Text that is not a number becomes 0, and the
                                                  // lookup that follows decides whether such a level
                                                  // exists.
                                                  const int level = std::atoi(value.c_str());
                                                  if (!GoalKeeperLevel::share->getLevelGK(level))
                                                    return false;
                                                  // Both places are set so that the practice turns and
                                                  // the shared keeper level agree.
                                                  turns->keeperLevel = level;
                                                  GoalKeeperLevel::share->setLevel(level);
                                                  return true;
                                                }});
  ScenarioRunner::RegisterQuery("wall", {false,
                                         [](const std::string&) -> std::optional<std::string> {
                                           if (!Wall::share) return std::nullopt;
                                           return Flag(Wall::share->IsWall());
                                         },
                                         [](const std::string&, const std::string& value) {
                                           PracticeTurns* turns = Turns();
                                           const auto on = ParseFlag(value);
                                           if (!turns || !on) return false;
                                           // Stored before TurnSetUp runs, so the turn being set
                                           // up can already use the new choice.
                                           turns->wall = *on;
                                           turns->TurnSetUp();
                                           return true;
                                         }});
}

}  // namespace freekick
