#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}

namespace freekick {

// The ball mesh's looks: its first material takes the ball record's skin texture, every further one
// the skinHD texture. Serves the play scene (the worn ball) and the ball preview (the browsed one).
class BallSetter : public engine::Behaviour {
 public:
  static constexpr float kSkinDelay = 0.25f;

  std::vector<std::shared_ptr<engine::Material>> mats;

  BallSetter();

  void SetSkin();
  void SkinSet();
  void SetBallSkin(int index);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
