#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace freekick {

// A price label of the tickets offer panel. Prices rise with every ticket purchase, and the label shows
// exactly what the shop charges; the shop raises SetPrice whenever it counts a purchase.
class TicketsPriceSetter : public engine::Behaviour {
 public:
  enum class prices { Coins = 0, HardCoins = 1, HardCoins2 = 2 };
  using Delegator = engine::Event<>;
  static inline Delegator SetPrice;

  prices price = prices::Coins;
  engine::Text* myText = nullptr;

  // The price of one pack after `purchases` earlier ticket purchases.
  static int PriceOf(prices price, int purchases);

  void Set();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
