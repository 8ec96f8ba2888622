#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
}

namespace freekick {

class ItemInfo;

// One tile of the mini roulette. The tile's object is named with its slot number (0 to 11); it shows the
// icon and the stars of the manager's item in that slot, redrawn each time the items are rebuilt.
class MiniRouletteItem : public engine::Behaviour {
 public:
  int currentId = 0;
  engine::Image* icon = nullptr;
  std::vector<engine::Image*> starImages;

  void SetSkin();
  void SetStars();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The manager's item in this tile's slot; null when there is none.
  const ItemInfo* Item() const;
};

}  // namespace freekick
