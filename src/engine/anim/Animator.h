#pragma once

#include "engine/core/Component.h"

namespace engine {

// PLACEHOLDER until the animation module lands: only the playback speed, which the play scene's shot
// control switch reads. Replace with the real header when merging.
class Animator : public Component {
 public:
  float speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = value; }

 private:
  float speed_ = 1.0f;
};

}  // namespace engine
