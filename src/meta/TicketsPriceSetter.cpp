/*
 * Prints a ticket price that grows linearly with the number of purchases. It is worked out on
 * enable and again when SetPrice is raised, so a label already on screen follows a new count only
 * after that event.
 */
#include "meta/TicketsPriceSetter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/MetaSeams.h"

namespace freekick {

void TicketsPriceSetter::Awake() {
  myText = GetComponent<engine::Text>();
}

void TicketsPriceSetter::OnEnable() {
  Set();
  SetPrice.Add(this, &TicketsPriceSetter::Set);
}

void TicketsPriceSetter::OnDisable() {
  SetPrice.Remove(this, &TicketsPriceSetter::Set);
}

int TicketsPriceSetter::PriceOf(prices price, int purchases) {
  const MetaSeams::TicketPrices& p = MetaSeams::ticketPrices;
  switch (price) {
    case prices::Coins:
      return p.ticketsPriceInCoins + p.ticketsPriceInCoinsFactor * purchases;
    case prices::HardCoins:
      return p.ticketsPriceInHardCoins + p.ticketsPriceInHardCoinsFactor * purchases;
    case prices::HardCoins2:
      break;
  }
  // HardCoins2 has its own base but shares the HardCoins step: base 10, step 5 and 2 purchases
  // give 20.
  return p.ticketsPriceInHardCoins2 + p.ticketsPriceInHardCoinsFactor * purchases;
}

void TicketsPriceSetter::Set() {
  if (myText) myText->SetText(std::to_string(PriceOf(price, MetaSeams::ticketPurchaseCount())));
}

}  // namespace freekick
