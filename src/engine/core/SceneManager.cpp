/*
 * Holds the registered scenes in one process-wide list and forwards load requests to the current
 * world. LoadScene only checks the name and queues the request; the world does the loading.
 * Without a current world, loading by name does nothing and the active-scene queries return an
 * empty name or -1.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::vector<SceneManager::SceneInfo>& Registry() {
  static std::vector<SceneManager::SceneInfo> scenes;
  return scenes;
}
}  // namespace

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
  auto& scenes = Registry();
  // Names stay unique: registering one again replaces its entry and moves it to the end. Build
  // indices are not checked, so Lookup returns the earliest entry with a shared index.
  scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [&](const SceneInfo& s) { return s.name == name; }),
               scenes.end());
  scenes.push_back({std::move(name), buildIndex, std::move(builder)});
}

const SceneManager::SceneInfo* SceneManager::Lookup(std::string_view name) {
  for (const SceneInfo& s : Registry()) {
    // Points into the registry vector, so the result is good only until the next Register.
    if (s.name == name) return &s;
  }
  return nullptr;
}

const SceneManager::SceneInfo* SceneManager::Lookup(int buildIndex) {
  for (const SceneInfo& s : Registry()) {
    if (s.buildIndex == buildIndex) return &s;
  }
  return nullptr;
}

std::vector<std::string> SceneManager::names() {
  std::vector<std::string> out;
  for (const SceneInfo& s : Registry()) out.push_back(s.name);
  return out;
}

void SceneManager::LoadScene(std::string_view name) {
  World* w = World::Current();
  if (!w) return;
  if (!Lookup(name)) {
    Log::Errorf("Scene \"{}\" is not registered", name);
    return;
  }
  w->RequestSceneLoad(std::string(name));
}

void SceneManager::LoadScene(int buildIndex) {
  const SceneInfo* s = Lookup(buildIndex);
  if (!s) {
    Log::Errorf("No scene with build index {}", buildIndex);
    return;
  }
  LoadScene(s->name);
}

std::string SceneManager::activeSceneName() {
  World* w = World::Current();
  return w ? w->sceneName() : std::string();
}

int SceneManager::activeSceneBuildIndex() {
  World* w = World::Current();
  return w ? w->sceneBuildIndex() : -1;
}

}  // namespace engine
