#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace freekick {

class PrizeInfo;

// The roulette's prize pop-up: what was won (a wallet prize's icon and "x" amount, or the item won on
// the mini roulette), opened `delay` seconds after the prize is shown. Its extra button is offered
// only once the last ticket is spent.
class RouletteReward : public engine::Behaviour {
 public:
  float delay = 1;
  engine::GameObject* popUpPanel = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* description = nullptr;
  engine::GameObject* rewardButton = nullptr;

  void SetSkin(const PrizeInfo& prize);
  void ShowPanel();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
