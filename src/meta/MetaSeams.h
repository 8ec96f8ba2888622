#pragma once

#include <functional>

namespace freekick {

// What the map's screens ask of parts that come later: the shop (ShopManager). Each starts with the
// answer of a part that is absent; those parts point them at themselves when they join.
class MetaSeams {
 public:
  // The shop's ticket prices and its count of ticket purchases ("ticketPurchaseCount" in the save
  // store, which the shop writes).
  struct TicketPrices {
    int ticketsPriceInCoins = 2000;
    int ticketsPriceInHardCoins = 20;
    int ticketsPriceInHardCoins2 = 35;
    int ticketsPriceInCoinsFactor = 100;
    int ticketsPriceInHardCoinsFactor = 50;
  };
  static TicketPrices ticketPrices;
  static std::function<int()> ticketPurchaseCount;

  // Back to the absent parts (tests).
  static void Reset();
};

}  // namespace freekick
