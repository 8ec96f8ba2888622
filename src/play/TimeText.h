#pragma once

#include <string>

namespace freekick {

// A count of time units for a countdown display: its decimal digits, with a "0" in front when there is
// only one (5 -> "05", 12 -> "12", 120 -> "120").
std::string TwoDigits(long long value);

}  // namespace freekick
