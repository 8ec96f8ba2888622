#pragma once

namespace engine {

enum class Ease { Linear, InCubic, OutCubic, InOutCubic, OutBack, InOutSine };

// The eased progress for a progress t in [0, 1]: 0 at 0 and 1 at 1 (OutBack overshoots in between).
float Evaluate(Ease ease, float t);

}  // namespace engine
