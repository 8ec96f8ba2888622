#pragma once

#include "shop/OutfitSetter.h"

namespace freekick {

// A background figure dressed at random from the whole catalog, owned or not, each time it shows.
class SoccerCPUSetter : public OutfitSetter {
 public:
  void SkinSet();

  void OnEnable() override;
};

}  // namespace freekick
