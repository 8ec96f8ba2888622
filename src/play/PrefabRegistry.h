#pragma once

#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace freekick {

// Object templates that authored records name, such as a level's box group: the scene data registers
// each builder under its name once, and the play code instantiates it by that name.
class PrefabRegistry {
 public:
  static void Register(std::string name, engine::Prefab prefab);
  // Null when nothing is registered under the name.
  static const engine::Prefab* Find(std::string_view name);
};

}  // namespace freekick
