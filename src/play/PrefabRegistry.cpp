/*
 * Keeps the prefabs in one function-local map, built on first use, so registering does not depend
 * on the order in which static objects are initialised.
 */
#include "play/PrefabRegistry.h"

#include <map>

namespace freekick {
namespace {

std::map<std::string, engine::Prefab, std::less<>>& Table() {
  static std::map<std::string, engine::Prefab, std::less<>> table;
  return table;
}

}  // namespace

void PrefabRegistry::Register(std::string name, engine::Prefab prefab) {
  // A repeated name replaces the prefab in place, so a pointer from an earlier Find shows the new
  // one.
  Table()[std::move(name)] = std::move(prefab);
}

const engine::Prefab* PrefabRegistry::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace freekick
