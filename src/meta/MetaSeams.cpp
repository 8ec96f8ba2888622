#include "meta/MetaSeams.h"

#include "core/SerializationManager.h"

namespace freekick {
namespace {

void NoPrompt() {}

int StoredPurchaseCount() {
  return SerializationManager::ReadFileInt("ticketPurchaseCount", 0);
}

}  // namespace

std::function<void()> MetaSeams::ShowRate = NoPrompt;
MetaSeams::TicketPrices MetaSeams::ticketPrices;
std::function<int()> MetaSeams::ticketPurchaseCount = StoredPurchaseCount;

void MetaSeams::Reset() {
  ShowRate = NoPrompt;
  ticketPrices = {};
  ticketPurchaseCount = StoredPurchaseCount;
}

}  // namespace freekick
