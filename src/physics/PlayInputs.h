#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace freekick {

// What the free-kick physics reads from parts of the game that live outside it: the worn
// equipment, the kick zone, the player's settings, the laser sight and the rules of play. Each
// reader answers what the game answers while its owner is absent; the owner replaces the function
// when it joins the scene or the game.
struct PlayInputs {
  // The worn ball or boots allow live steering after the ball has left the kick zone.
  static std::function<bool()> overShoot;
  // The ball of this turn has left the kick zone.
  static std::function<bool()> ballIsShot;
  // The kicker's foot has reached the ball (the kick's climax): the ball may leave.
  static std::function<bool()> kickReady;
  // The player chose the precision control mode.
  static std::function<bool()> precisionMode;
  // The laser sight's aim point, when a sight exists.
  static std::function<std::optional<engine::Vector3>()> aimPoint;
  // The sound-effects setting; its owner raises OnChangeFx after every change.
  static std::function<bool()> fx;
  static inline engine::Event<> OnChangeFx;
  // Asks the rules of play to prepare the level's first turn.
  static std::function<void()> setLevel;

  // Puts every reader back to the absent owner's answer.
  static void Restore();
};

}  // namespace freekick
