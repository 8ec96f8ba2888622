#pragma once

#include <memory>

namespace engine {
struct AnimatorController;
}

namespace freekick {

// The goalkeeper's authored animation sets. The figure is a FigureBuilder figure; its states are
// "idle", "move left", "move right", "save", "save center" and "recover" (lying after a dive), with
// the float parameters "direction" (0 dives to -x, 1 to +x), "distance", "height" and "move"
// (-1 steps to +x, the keeper's left, 1 to -x).
class KeeperAnimations {
 public:
  // `reach` is the plain dive's sideways reach of the hands; `saveSeconds` the dive's length.
  static std::shared_ptr<const engine::AnimatorController> Keeper(float reach, float saveSeconds,
                                                                  float recoverSeconds);
  // The hidden clone only has to be in the dive to tell its length.
  static std::shared_ptr<const engine::AnimatorController> Clone(float saveSeconds);
};

}  // namespace freekick
