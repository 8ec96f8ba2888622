#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

// The level's box group: built from the level's template and frozen, released at the next new turn
// (at scene start at once), and rebuilt only when a reset box asks for it. Between turns the group is
// not tidied: knocked boxes stay where they fell.
class BoxManager : public engine::Behaviour {
 public:
  engine::GameObject* boxesPos = nullptr;
  engine::GameObject* boxes = nullptr;
  // A group was just built and is still frozen.
  bool activeBoxes = false;

  static inline engine::Event<> Reset;

  void Init();
  void NewTurn();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
