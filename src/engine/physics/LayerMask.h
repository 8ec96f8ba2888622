#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers, shared by every world. Built in: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names layers 8 to 31 with Define.
class LayerMask {
 public:
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a game layer (8 to 31); other layers are refused with a log line.
  static void Define(int layer, std::string name);
};

}  // namespace engine
