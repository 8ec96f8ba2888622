#include "meta/MetaSeams.h"

#include "core/SerializationManager.h"

namespace freekick {
namespace {

int StoredPurchaseCount() {
  return SerializationManager::ReadFileInt("ticketPurchaseCount", 0);
}

}  // namespace

MetaSeams::TicketPrices MetaSeams::ticketPrices;
std::function<int()> MetaSeams::ticketPurchaseCount = StoredPurchaseCount;

void MetaSeams::Reset() {
  ticketPrices = {};
  ticketPurchaseCount = StoredPurchaseCount;
}

}  // namespace freekick
