#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
}

namespace freekick {

// The advertising boards: their material shows one image of a vertical strip, chosen by the main
// texture's vertical offset, and every `time` seconds of game time the strip slides to the next image.
class ChangeFences : public engine::Behaviour {
 public:
  bool work = true;
  std::shared_ptr<engine::Material> mat;
  float speed = 5;  // offset units per second
  float time = 5;
  std::vector<float> offsets{0, 0.152f, 0.305f, 0.459f, 0.613f, 0.768f};

  int currentFence() const { return currentFence_; }
  // Wraps: below 0 is the last image, at or past the count the first.
  void SetCurrentFence(int index);

  void Start() override;
  void NextFence();

 private:
  engine::Routine Loop();
  engine::Routine Slide(float target);

  int currentFence_ = 0;
  engine::Coroutine slide_;
};

}  // namespace freekick
