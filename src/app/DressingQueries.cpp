/*
 * Lets a scenario read how the play scene is dressed, what it has played and how the crowd last
 * reacted. Each query holds a lambda that looks up its source when it is asked, not when it is
 * registered, so registering needs no world and a read after a scene change sees the new scene.
 * The setters are left empty, so these names can only be read. Where the world or an object is
 * absent, the lambdas answer with "none", 0 or an empty text.
 */
#include "app/DressingQueries.h"

#include <functional>
#include <string>

#include "app/ScenarioRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "play/AnimAudience.h"
#include "play/ChangeFences.h"
#include "play/GoalKeeperSetter.h"
#include "play/HideGoalKeeper.h"
#include "play/LevelManager.h"
#include "play/StadioSetter.h"

namespace freekick {
namespace {

// Adapts a getter without parameters to the query shape: the leading false says it takes no
// argument, the string passed in is ignored, and the last member, the setter, stays empty.
ScenarioRunner::Query Read(std::function<std::string()> read) {
  return {false, [read](const std::string&) -> std::optional<std::string> { return read(); }, {}};
}

// A negative index means nothing is chosen, so -1 reads "none" while 0 reads "0".
std::string Index(int index) {
  return index < 0 ? "none" : std::to_string(index);
}

// Null only while there is no current world, which callers must check.
engine::AudioSystem* Audio() {
  engine::World* world = engine::World::Current();
  return world ? &world->System<engine::AudioSystem>() : nullptr;
}

}  // namespace

void RegisterDressingQueries() {
  ScenarioRunner::RegisterQuery("stadium", Read([] { return Index(StadioSetter::currentStadio); }));
  ScenarioRunner::RegisterQuery("keeperWear",
                                Read([] { return Index(GoalKeeperSetter::currentGoalKeeperWear); }));
  ScenarioRunner::RegisterQuery("wallWear", Read([] { return Index(GoalKeeperSetter::currentWallWear); }));
  // Whether the goalkeeper is left out of the scene shown now: drawn by none of its renderers.
  ScenarioRunner::RegisterQuery("keeperHidden", Read([]() -> std::string {
                                  engine::World* world = engine::World::Current();
                                  const auto* hide =
                                      world ? world->FindObjectOfType<HideGoalKeeper>(true) : nullptr;
                                  if (!hide) return "none";
                                  // One enabled renderer is enough to answer "False". Null entries
                                  // are skipped, so a list with nothing enabled in it reads
                                  // "True".
                                  for (const auto* renderer : hide->renderers) {
                                    if (renderer && renderer->enabled()) return "False";
                                  }
                                  return "True";
                                }));
  ScenarioRunner::RegisterQuery("fence", Read([]() -> std::string {
                                  engine::World* world = engine::World::Current();
                                  const auto* fences =
                                      world ? world->FindObjectOfType<ChangeFences>() : nullptr;
                                  return fences ? std::to_string(fences->currentFence()) : "none";
                                }));
  ScenarioRunner::RegisterQuery("sound", {true,
                                          [](const std::string& clip) -> std::optional<std::string> {
                                            // Takes the clip's name as its argument; without a
                                            // world the count is 0, so a scenario can still
                                            // compare numbers.
                                            engine::AudioSystem* audio = Audio();
                                            return std::to_string(audio ? audio->TotalPlays(clip) : 0);
                                          },
                                          {}});
  // The clips in the order they played (the latest thousand).
  ScenarioRunner::RegisterQuery("sounds", Read([]() -> std::string {
                                  engine::AudioSystem* audio = Audio();
                                  std::string clips;
                                  if (!audio) return clips;
                                  for (const auto& record : audio->playLog()) {
                                    // The comma goes in only once there is text before it: clips a
                                    // and b give "a,b".
                                    if (!clips.empty()) clips += ",";
                                    clips += record.clip;
                                  }
                                  return clips;
                                }));
  ScenarioRunner::RegisterQuery("crowd", Read([]() -> std::string {
                                  return AnimAudience::lastTrigger.empty() ? "none"
                                                                           : AnimAudience::lastTrigger;
                                }));
}

}  // namespace freekick
