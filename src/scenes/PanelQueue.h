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
  // Panels that keep the map from opening a level by itself, and the panels the map opens then: one of
  // `opened` that appears while a blocker waits its turn is dropped, as it would not have opened had the
  // blocker been on screen.
  std::vector<engine::GameObject*> blockers;
  std::vector<engine::GameObject*> opened;

  void LateUpdate() override;

 private:
  int Rank(const engine::GameObject* panel) const;
  void Wait(engine::GameObject* panel);
  bool BlockerWaiting() const;

  engine::GameObject* current_ = nullptr;
  std::vector<engine::GameObject*> waiting_;
};

}  // namespace freekick
