#pragma once

#include <limits>

namespace engine::Mathf {

// a + b held at the ends of int instead of wrapping: balances and counters never turn negative by
// overflow.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine::Mathf
