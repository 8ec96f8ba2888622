/*
 * Shows one ticket offer's current price on a text label, refreshed whenever SetPrice is raised
 * while it is enabled.
 */
#include "shop/TicketsPriceSetter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shop/ShopManager.h"

namespace freekick {

void TicketsPriceSetter::Awake() {
  myText = GetComponent<engine::Text>();
}

void TicketsPriceSetter::OnEnable() {
  // Price changes made while disabled were not heard, so the label is brought up to date first.
  Set();
  SetPrice.Add(this, &TicketsPriceSetter::Set);
}

void TicketsPriceSetter::OnDisable() {
  SetPrice.Remove(this, &TicketsPriceSetter::Set);
}

// After 3 purchases the prices are 2300 coins, 170 hard coins and 185 hard coins. ShopManager
// charges by this same function, so label and charge follow one formula.
int TicketsPriceSetter::PriceOf(prices price, int purchases) {
  using Shop = ShopManager;
  switch (price) {
    case prices::Coins:
      return Shop::ticketsPriceInCoins + Shop::ticketsPriceInCoinsFactor * purchases;
    case prices::HardCoins:
      return Shop::ticketsPriceInHardCoins + Shop::ticketsPriceInHardCoinsFactor * purchases;
    case prices::HardCoins2:
      break;
  }
  return Shop::ticketsPriceInHardCoins2 + Shop::ticketsPriceInHardCoinsFactor * purchases;
}

void TicketsPriceSetter::Set() {
  if (myText) myText->SetText(std::to_string(PriceOf(price, ShopManager::ticketPurchaseCount())));
}

}  // namespace freekick
