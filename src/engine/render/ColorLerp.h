/*
 * Blends two colours channel by channel, alpha included; t outside 0 to 1 extrapolates.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

inline Color LerpColor(const Color& a, const Color& b, float t) {
  return {Mathf::LerpUnclamped(a.r, b.r, t), Mathf::LerpUnclamped(a.g, b.g, t),
          Mathf::LerpUnclamped(a.b, b.b, t), Mathf::LerpUnclamped(a.a, b.a, t)};
}

}  // namespace engine
