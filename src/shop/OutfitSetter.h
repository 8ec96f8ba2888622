#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace freekick {

class EquipationInfo;

// What the kicker's and the random figures' dressers share: the model lists, chosen by the catalog
// records' `index` (and, for the body variants, the shirt's `subSkinIndex` in the body's tone family),
// and the operations that show one item of a kind. Showing element k of a list hides the others; a k
// outside the list hides them all.
class OutfitSetter : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> playerSkins;
  std::vector<engine::GameObject*> playerSubSkinsWhite;
  std::vector<engine::GameObject*> playerSubSkinsBlack;
  std::vector<engine::GameObject*> playerSubSkinsBrown;
  std::vector<engine::GameObject*> playerTShirts;
  std::vector<engine::GameObject*> playerShorts;
  std::vector<engine::GameObject*> playerBoots;
  std::vector<engine::GameObject*> playerHats;
  // Null until a shirt was shown: a body shown before it leaves the variants as they are.
  EquipationInfo* currentWear = nullptr;
  int currentSkinColor = 0;  // SkinInfo::skins, white first

  // Each takes an index into the kind's catalog list.
  void SetBootsSkin(int i);
  void SetWearSkin(int i);
  void SetPlayerSkin(int i);
  void SetHatSkin(int i);
  void SetShortsSkin(int i);
  void SetSubSkin(int s);

  static void ShowOnly(const std::vector<engine::GameObject*>& list, int k);

 protected:
  // Boots, shirt, body, hat, shorts: the shirt before the body, whose variant the shirt chooses.
  void Dress(int boots, int wear, int skin, int hat, int shorts);
};

}  // namespace freekick
