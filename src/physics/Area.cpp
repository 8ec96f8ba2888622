/*
 * Turns an area into its name through a table indexed by the enum's number, so both must keep the
 * same order.
 */
#include "physics/Area.h"

#include <array>

namespace freekick {

std::string_view AreaName(Area area) {
  static constexpr std::array<std::string_view, 7> kNames = {"Top",        "Left",        "Right", "Normal",
                                                             "CornerLeft", "CornerRight", "None"};
  const auto index = static_cast<size_t>(area);
  return index < kNames.size() ? kNames[index] : "None";
}

}  // namespace freekick
