#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace freekick {

// Shows the map's automatic panels one at a time. `panels` is in order of precedence; a panel that opens
// while another of the list is shown waits, hidden, until that one closes, and one of higher precedence
// takes the screen at once and puts the other back in line. While a story is pending nothing of the list
// shows, so the story comes first.
class PanelQueue : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> panels;

  void LateUpdate() override;

 private:
  int Rank(const engine::GameObject* panel) const;
  void Wait(engine::GameObject* panel);

  engine::GameObject* current_ = nullptr;
  std::vector<engine::GameObject*> waiting_;
};

}  // namespace freekick
