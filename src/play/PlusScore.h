#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace freekick {

// The score pop-up: "+" and the points of every positive score change. Its own animation hides it.
class PlusScore : public engine::Behaviour {
 public:
  engine::Text* label = nullptr;

  static inline engine::Event<int> ShowScore;
  static void SendScore(int points) { ShowScore.Raise(points); }

  void SetSkin(int points);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
