#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace freekick {

class LevelInfo;

// The padlock over a map node whose level was never opened, and the answer to a touch on a locked node:
// the node shakes, a short sound plays and the map's hint names the level to win first.
class NodeLock : public engine::Behaviour {
 public:
  LevelInfo* level = nullptr;
  engine::GameObject* lockIcon = nullptr;
  // The number of the level whose win opens this one.
  int openedBy = 0;
  // The map's one hint: its holder, moved over the node and shown, and its label; and the refusal sound.
  engine::GameObject* hintHolder = nullptr;
  engine::Text* hint = nullptr;
  engine::AudioSource* refusal = nullptr;

  void OnEnable() override;
  // Called on every touch of the node; does nothing while the level is open.
  void Touched();

 private:
  engine::Routine Shake();
  engine::Vector3 home_{0, 0, 0};
  bool shaking_ = false;
};

}  // namespace freekick
