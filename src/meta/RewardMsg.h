#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "play/ServiceSeams.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace freekick {

// The reward pop-up: "+amount" with the icon of its currency. Opened here, closed by its own means; a
// reward raised while no pop-up is live is not shown (the raiser has paid it anyway).
class RewardMsg : public engine::Behaviour {
 public:
  // One enumeration with the play side's seam, which raises ShowReward once the map is built.
  using rewardTypes = ServiceSeams::rewardTypes;
  using DelegateHandlerIntEnum = engine::Event<int, rewardTypes>;
  static inline DelegateHandlerIntEnum ShowReward;

  engine::GameObject* parent = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* amountText = nullptr;

  // The icon of each currency; none for a value outside the three.
  static const char* IconOf(rewardTypes type);

  void Show(int amount, rewardTypes type);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
