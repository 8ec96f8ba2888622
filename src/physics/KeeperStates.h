#pragma once

#include <string_view>

namespace freekick {

// The goalkeeper's authored animation states, as the dive logic groups them.
inline bool IsStandingState(std::string_view state) {
  return state == "idle" || state == "move left" || state == "move right";
}
inline bool IsDivingState(std::string_view state) {
  return state == "save" || state == "save center";
}

}  // namespace freekick
