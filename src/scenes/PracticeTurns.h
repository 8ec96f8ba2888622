#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "physics/Area.h"

namespace freekick {

// Runs turn after turn while the play scene has no rules of play: it answers the shot
// controller's first-turn request and, 1.5 s of game time after every report, sets the next turn
// up the way the rules will (ball, wall, keeper, detector, camera, slow motion, keeper level).
class PracticeTurns : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TurnSetUp();

  // A fixed spot (x, z) for every turn, or none for a random one.
  std::optional<engine::Vector2> spot;
  bool wall = false;
  int keeperLevel = 0;
  float nextTurnAfter = 1.5f;

 private:
  void OnShootFinished(bool isGoal, Area area);
  void OnNewTurn();
};

}  // namespace freekick
