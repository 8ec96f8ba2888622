#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
struct Collision;
}

namespace freekick {

// The sounds of a shot through the sound player: the whistle before each turn, the kick, the keeper's
// save and the ball meeting the wall or the net. The net and the wall sound once per shot, however
// often the ball bounces against them, and a turn set up twice whistles once.
class ShotSounds : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void NewTurn();
  void Kick();
  void KeeperSave();
  void BallHit(const engine::Collision& collision);

  bool heardNet_ = false;
  bool heardWall_ = false;
  bool whistled_ = false;
};

}  // namespace freekick
