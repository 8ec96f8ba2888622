#pragma once

#include "meta/BalanceSetter.h"

namespace freekick {

// The coin counter.
class CoinsSetter : public BalanceSetter {
 public:
  CoinsSetter();
};

}  // namespace freekick
