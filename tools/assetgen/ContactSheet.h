#pragma once

#include <string>
#include <utility>
#include <vector>

#include "assetgen/Canvas.h"

namespace assetgen {

// One image that shows many: each picture on a checkerboard (so transparency shows) with its
// path below it. For looking over the art, not shipped with the game.
class ContactSheet {
 public:
  static Canvas Build(const std::vector<std::pair<std::string, Canvas>>& pictures, int columns = 8);
};

}  // namespace assetgen
