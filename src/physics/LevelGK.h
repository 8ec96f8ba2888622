#pragma once

namespace freekick {

// One goalkeeper difficulty level.
struct LevelGK {
  float _responsive = 0.0f;
  float _moveSpeed = 0.0f;
  // Extra reach of a dive, in metres.
  float _flyDistance = 0.0f;
};

}  // namespace freekick
