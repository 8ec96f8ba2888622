/*
 * Turns coins and hard coins into lives, coins and tickets, and pays small rewards for watched
 * videos. A purchase goes through Pay first, then grants the goods, closes its panel with a
 * message and reports to analytics; a failed Pay ends it there. A video runs in two parts:
 * RequestVideo notes the reward kind in `id` and shows the ad, and GetVideoReward pays that kind
 * when the ad service reports a reward. The event handlers are attached only while the component
 * is enabled.
 */
#include "shop/ShopManager.h"

#include "ads/Adman.h"
#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "meta/ClockManager.h"
#include "meta/MsgManager.h"
#include "meta/PanelManager.h"
#include "meta/Phrase.h"
#include "rewards/RouletteManager.h"
#include "services/AnalyticsManager.h"
#include "shop/TicketsPriceSetter.h"

namespace freekick {
namespace {

void Send(const std::string& category, const std::string& action) {
  if (AnalyticsManager::instance) AnalyticsManager::instance->SendEvent(category, action, "", -1);
}

}  // namespace

bool ShopManager::fullLives24() {
  return SerializationManager::ReadFileBool("fullLives24", false);
}

void ShopManager::SetFullLives24(bool value) {
  SerializationManager::SaveFile("fullLives24", value);
}

int ShopManager::ticketPurchaseCount() {
  return SerializationManager::ReadFileInt("ticketPurchaseCount", 0);
}

void ShopManager::SetTicketPurchaseCount(int value) {
  SerializationManager::SaveFile("ticketPurchaseCount", value);
  // Raised after the save, because the price labels read the count back when they hear it.
  TicketsPriceSetter::SetPrice.Raise();
}

void ShopManager::Awake() {
  aus = GetComponent<engine::AudioSource>();
  clock = GetComponent<ClockManager>();
}

void ShopManager::OnEnable() {
  Adman::OnGetReward.Add(this, &ShopManager::GetVideoReward);
  Adman::OnShowAd.Add(this, &ShopManager::OtherVideo);
  if (clock) clock->OnFinishWait.Add(this, &ShopManager::EndFullLives24);
}

void ShopManager::OnDisable() {
  Adman::OnGetReward.Remove(this, &ShopManager::GetVideoReward);
  Adman::OnShowAd.Remove(this, &ShopManager::OtherVideo);
  if (clock) clock->OnFinishWait.Remove(this, &ShopManager::EndFullLives24);
}

// Checks before it takes, and a balance equal to the price passes: 7500 coins at a price of 7500
// leave 0. A caller must grant nothing when it returns false.
bool ShopManager::Pay(Currency currency, int price) {
  if (currency == Currency::coins) {
    if (GuiManager::coins() < price) {
      PanelManager::ShowCoinsPanel.Raise();
      return false;
    }
    GuiManager::SetCoins(GuiManager::coins() - price);
    return true;
  }
  if (GuiManager::hardCoins() < price) {
    PanelManager::ShowHardCoinsPanel.Raise();
    return false;
  }
  GuiManager::SetHardCoins(GuiManager::hardCoins() - price);
  return true;
}

void ShopManager::Msg(engine::GameObject* panel, const std::string& msg) {
  if (panel) panel->SetActive(false);
  if (aus) aus->Play();
  MsgManager::SendMsg(msg);
}

void ShopManager::BuyLivesWithCoins() {
  const SerializationManager::Batch purchase;  // the price and the goods share one folder flush
  if (!Pay(Currency::coins, 7500)) return;
  GuiManager::SetLives(GuiManager::lives() + GuiManager::maxLives);
  // The message says 5 whatever the lives actually added: it is what the offer is sold as.
  Msg(livesPanel, Phrase::WithVar(38, "5"));
  Send("More Lives", "Buy 5 lives with 7500 coins");
}

void ShopManager::BuyLivesWithHardCoins() {
  const SerializationManager::Batch purchase;
  if (!Pay(Currency::hardCoins, 80)) return;
  GuiManager::SetLives(GuiManager::lives() + GuiManager::maxLives);
  // The flag and the clock belong together: the flag is stored here, and the clock's OnFinishWait
  // later clears it through EndFullLives24.
  SetFullLives24(true);
  if (clock) clock->RestartTime();
  Msg(livesPanel, Phrase::WithVar(39, "5"));
  Send("More Lives", "Buy 5 lives with 80 hardcoins 24h");
}

void ShopManager::BuyCoinsWithHardCoins() {
  const SerializationManager::Batch purchase;
  if (!Pay(Currency::hardCoins, 5)) return;
  GuiManager::SetCoins(GuiManager::coins() + 1000);
  Msg(coinsPanel, Phrase::WithVar(37, "1000"));
  Send("More Coins", "Buy 1000 coins with 5 hardcoins");
}

// The callers work out `price` from the count before it grows, and put the same figure into the
// analytics text. The count goes up by one whatever `amount` is: buying 10 tickets at count 2
// makes it 3, and the coin price moves from 2200 to 2300.
void ShopManager::BuyTickets(Currency currency, int price, int amount, const std::string& action) {
  const SerializationManager::Batch purchase;
  if (!Pay(currency, price)) return;
  RouletteManager::SetTickets(RouletteManager::tickets() + amount);
  SetTicketPurchaseCount(ticketPurchaseCount() + 1);
  Msg(ticketsPanel, Phrase::WithVar(36, std::to_string(amount)));
  Send("More Tickets", action);
}

void ShopManager::BuyTicketsWithCoins() {
  const int price = TicketsPriceSetter::PriceOf(TicketsPriceSetter::prices::Coins, ticketPurchaseCount());
  BuyTickets(Currency::coins, price, 1, "Buy 1 ticket with " + std::to_string(price) + " coins");
}

void ShopManager::BuyTicketsWithHardCoins() {
  const int price = TicketsPriceSetter::PriceOf(TicketsPriceSetter::prices::HardCoins, ticketPurchaseCount());
  BuyTickets(Currency::hardCoins, price, 5, "Buy 5 tickets with " + std::to_string(price) + " hardcoins");
}

void ShopManager::BuyTicketsWithHardCoins2() {
  const int price =
      TicketsPriceSetter::PriceOf(TicketsPriceSetter::prices::HardCoins2, ticketPurchaseCount());
  BuyTickets(Currency::hardCoins, price, 10, "Buy 10 tickets with " + std::to_string(price) + " hardcoins");
}

void ShopManager::RequestVideo(const char* kind, const char* category, const char* action,
                               const char* monetization) {
  if (!Adman::instance || !Adman::instance->CheckRewardedAdIsReady()) {
    MsgManager::SendMsg(Phrase::Text(33));
    return;
  }
  // Set only once a video is ready, so a refused request does not change the kind that is waiting.
  id = kind;
  // OtherVideo clears `id` for rewarded videos shown while this is false, so it must stay true for
  // the whole call that shows the shop's own.
  asking_ = true;
  Adman::instance->ShowRewardedAd();
  asking_ = false;
  // Counts the request: it is sent whether or not a reward follows.
  Send(category, action);
  Send("Monetization", monetization);
}

void ShopManager::VideoRewardLives() {
  RequestVideo("lives", "More Lives", "Video Reward 1 live", "VR More Energy");
}

void ShopManager::VideoRewardCoins() {
  RequestVideo("coins", "More Coins", "Video Reward 100 Coins", "VR More Coins");
}

void ShopManager::VideoRewardHardCoins() {
  RequestVideo("hardCoins", "More HardCoins", "Video Reward 1 hardcoin", "VR More Hard Coins");
}

void ShopManager::VideoRewardTickets() {
  RequestVideo("tickets", "More Tickets", "Video Reward 1 ticket", "VR More Tickets");
}

void ShopManager::OtherVideo(const std::string& format, AdmanReader::networks) {
  // An ad of another format leaves the waiting kind alone.
  if (format == "rewarded" && !asking_) id.clear();
}

// Pays by the kind in `id`, whose words must match those passed to RequestVideo. An empty `id`, as
// when the video was asked for elsewhere, matches no branch and pays nothing.
void ShopManager::GetVideoReward() {
  // Cleared before paying, so a second report of the same video finds nothing to pay.
  const std::string kind = id;
  id.clear();
  if (kind == "tickets") {
    RouletteManager::SetTickets(RouletteManager::tickets() + 1);
    Msg(ticketsPanel, Phrase::WithVar(36, "1"));
  } else if (kind == "lives") {
    GuiManager::SetLives(GuiManager::lives() + 1);
    Msg(livesPanel, Phrase::WithVar(38, "1"));
  } else if (kind == "coins") {
    GuiManager::SetCoins(GuiManager::coins() + 100);
    Msg(coinsPanel, Phrase::WithVar(37, "100"));
  } else if (kind == "hardCoins") {
    GuiManager::SetHardCoins(GuiManager::hardCoins() + 1);
    Msg(hardCoinsPanel, Phrase::WithVar(35, "1"));
  }
}

void ShopManager::EndFullLives24() {
  // Writes only when the period was on, so other ends of the clock's wait cost no save.
  if (fullLives24()) SetFullLives24(false);
}

}  // namespace freekick
