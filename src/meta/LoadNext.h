#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace freekick {

// Moves on to another scene: by itself `time` seconds of game time after its first frame when `auto_`
// is set, or when a control calls Load.
class LoadNext : public engine::Behaviour {
 public:
  bool auto_ = true;  // "auto" in the scene data; the word is taken in C++
  float time = 0.5f;
  std::string sceneName;

  void Load();

  void Awake() override;
  void Start() override;
};

}  // namespace freekick
