#pragma once

#include "meta/BalanceSetter.h"

namespace freekick {

// The hard-coin counter.
class HardCoinsSetter : public BalanceSetter {
 public:
  HardCoinsSetter();
};

}  // namespace freekick
