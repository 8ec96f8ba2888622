#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace freekick {

// A scene change for controls: the control passes the scene's name.
class LoadScene : public engine::Behaviour {
 public:
  void LoadSceneName(const std::string& sceneName);
};

}  // namespace freekick
