#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

// A ticket counter: the roulette's ticket count after a prefix, or phrase 45 when the prefix asks for
// the "TRIES:" wording.
class TicketSetter : public engine::Behaviour {
 public:
  std::string prefix;
  engine::Text* label = nullptr;

  void SetSkin();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
