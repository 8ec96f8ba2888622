#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

// The boot screen's move to the next scene. The advert mediator will take this over (it loads its own
// `nextScene` once it is initialised); until it exists, the boot scene goes on as soon as the phrase
// dictionary has loaded, with the same settings the mediator reads.
class BootLoader : public engine::Behaviour {
 public:
  bool loadNextScene = true;
  std::string nextScene;
  int startingSenteceIndex = 3;
  // The boot screen's status line.
  engine::Text* status = nullptr;

  void OnDictionaryLoaded();
  void LoadNextScene();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool done_ = false;
};

}  // namespace freekick
