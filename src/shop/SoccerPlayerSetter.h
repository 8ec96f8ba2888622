#pragma once

#include "shop/OutfitSetter.h"

namespace freekick {

// The kicker in the worn items. On the customization screen it also previews the browsed item of a
// kind at once; when the worn items change it dresses them all again a quarter of a second later.
class SoccerPlayerSetter : public OutfitSetter {
 public:
  void SetSkins();
  void SkinSet();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
