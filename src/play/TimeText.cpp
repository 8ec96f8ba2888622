/*
 * Pads by text length, so -5 stays "-5".
 */
#include "play/TimeText.h"

namespace freekick {

std::string TwoDigits(long long value) {
  std::string digits = std::to_string(value);
  return digits.size() == 1 ? "0" + digits : digits;
}

}  // namespace freekick
