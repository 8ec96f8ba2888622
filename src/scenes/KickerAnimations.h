#pragma once

#include <memory>

namespace engine {
struct AnimatorController;
}

namespace freekick {

// The kicker's authored animations, for a figure built facing -z whose root is placed under the kicker's
// anchor turned to face the goal. "idle" stands at the start of the run-up; the trigger "Kick" plays
// "Kick": the run-up, a hold just before the foot meets the ball (OnClimax), the strike and the
// follow-through, then back to "idle".
class KickerAnimations {
 public:
  static constexpr float kKickSeconds = 1.3f;
  // When in the kick the foot is drawn back, right before contact.
  static constexpr float kClimax = 0.7f;

  static std::shared_ptr<const engine::AnimatorController> Kicker();
};

}  // namespace freekick
