#pragma once

#include <string_view>

namespace freekick {

// The areas of the goal mouth a shot can enter; the numbers are the ones records and tables use.
enum class Area { Top = 0, Left = 1, Right = 2, Normal = 3, CornerLeft = 4, CornerRight = 5, None = 6 };

// The member's own name ("Top", "CornerLeft", ...), as reports print it.
std::string_view AreaName(Area area);

}  // namespace freekick
