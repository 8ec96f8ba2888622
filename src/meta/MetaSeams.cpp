#include "meta/MetaSeams.h"

#include "core/SerializationManager.h"
#include "engine/core/Log.h"

namespace freekick {
namespace {

void NoPrompt() {}

void NoRules(bool extra) {
  engine::Log::Infof("Extra start {}: no rules of play to tell", extra ? "bought" : "cleared");
}

int StoredPurchaseCount() {
  return SerializationManager::ReadFileInt("ticketPurchaseCount", 0);
}

}  // namespace

std::function<void()> MetaSeams::ShowRate = NoPrompt;
std::function<void(bool)> MetaSeams::SetExtra = NoRules;
MetaSeams::TicketPrices MetaSeams::ticketPrices;
std::function<int()> MetaSeams::ticketPurchaseCount = StoredPurchaseCount;

void MetaSeams::Reset() {
  ShowRate = NoPrompt;
  SetExtra = NoRules;
  ticketPrices = {};
  ticketPurchaseCount = StoredPurchaseCount;
}

}  // namespace freekick
