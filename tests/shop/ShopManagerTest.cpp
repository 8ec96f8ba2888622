/*
 * Checks what the shop sells: exchanges between coins, hard coins, lives and tickets, rewards for
 * watched videos, and a day of unlimited lives. A test fills the wallet, calls the method behind a
 * shop button and compares the balances, messages, analytics events and requests for a currency's
 * panel. Time comes from a variable of the fixture, so hours pass by adding to it. The balances
 * are reached through static managers and not through the shop object, so a test can restart the
 * app, build a new shop with OpenMap and carry on.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"

#include "ads/RewardedVideoKit.h"

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "meta/ClockManager.h"
#include "meta/LocalClock.h"
#include "meta/LoseLifes.h"
#include "meta/PanelManager.h"
#include "play/ServiceSeams.h"
#include "rewards/RouletteManager.h"
#include "shop/ShopFixture.h"
#include "shop/ShopManager.h"
#include "shop/TicketsPriceSetter.h"

namespace freekick {
namespace {

using namespace std::chrono_literals;

// Opens the map at a fixed time before each test. After a restart a test has to call OpenMap
// again, which points shop at the new object.
class ShopManagerTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    now = *LocalClock::FromText("2026-03-14T10:00:00");
    // The source reads the variable on each call, so changing now is enough to move the clock. It
    // is in place before OpenMap builds the ClockManager.
    LocalClock::SetSource([this] { return now; });
    coinsOffers = PanelManager::ShowCoinsPanel.Add([this] { ++coinsPanelOpened; });
    hardCoinsOffers = PanelManager::ShowHardCoinsPanel.Add([this] { ++hardCoinsPanelOpened; });
    OpenMap();
  }
  // The two panel handlers and the time source capture this fixture, so they are taken out before
  // it is destroyed.
  void TearDown() override {
    PanelManager::ShowCoinsPanel.Remove(coinsOffers);
    PanelManager::ShowHardCoinsPanel.Remove(hardCoinsOffers);
    LocalClock::ResetSource();
    ShopFixture::TearDown();
  }

  // The shop as the map has it: a 24-hour clock and the purchase sound on its object, four open panels.
  void OpenMap() {
    LoadDictionary();
    engine::World::BuildScope scope(world());
    engine::GameObject& go = Make("Shop");
    go.AddComponent<engine::AudioSource>();
    auto& clock = go.AddComponent<ClockManager>();
    clock.clockName = "fullLivesClock";
    clock.hours = 24;
    shop = &go.AddComponent<ShopManager>();
    // Goes over the addresses of the shop's panel members, so each gets an object of its own
    // although they share a name.
    for (engine::GameObject** panel :
         {&shop->livesPanel, &shop->coinsPanel, &shop->hardCoinsPanel, &shop->ticketsPanel}) {
      *panel = &Make("Panel");
    }
  }
  // Sets the balances outright and does not add to them. The default of five lives is below the
  // ten that count as full in the cases here.
  void Wallet(int coins, int hardCoins, int lives = 5) {
    GuiManager::SetCoins(coins);
    GuiManager::SetHardCoins(hardCoins);
    GuiManager::SetLives(lives);
  }

  LocalClock::TimePoint now;
  ShopManager* shop = nullptr;
  int coinsPanelOpened = 0;
  int hardCoinsPanelOpened = 0;
  engine::Connection coinsOffers, hardCoinsOffers;
};

TEST_F(ShopManagerTest, ExchangesPayExactlyTheirPriceOrOpenTheMissingCurrencysPanel) {
  // The wallet before, the wallet after, and how often each currency's panel was asked for.
  struct Case {
    const char* name;
    void (ShopManager::*exchange)();
    int coins, hardCoins, lives;
    int coinsAfter, hardCoinsAfter, livesAfter;
    int coinsPanels, hardCoinsPanels;
    const char* message;  // empty when nothing was bought
    const char* event;
  };
  // Buying lives fills them up to 10, so 3 becomes 10. With 10 already there the purchase still
  // goes through and costs its price: 8000 - 7500 leaves 500. Each kind of exchange also has a
  // case one short of its price, where the wallet stays as it was and the panel of the missing
  // currency opens.
  const Case cases[] = {
      {"lives at the exact price", &ShopManager::BuyLivesWithCoins, 7500, 0, 3, 0, 0, 10, 0, 0, "P38[5]",
       "More Lives|Buy 5 lives with 7500 coins"},
      {"lives one coin short", &ShopManager::BuyLivesWithCoins, 7499, 0, 3, 7499, 0, 3, 1, 0, "", ""},
      {"lives when already full", &ShopManager::BuyLivesWithCoins, 8000, 0, 10, 500, 0, 10, 0, 0, "P38[5]",
       "More Lives|Buy 5 lives with 7500 coins"},
      {"coins at the exact price", &ShopManager::BuyCoinsWithHardCoins, 10, 5, 5, 1010, 0, 5, 0, 0,
       "P37[1000]", "More Coins|Buy 1000 coins with 5 hardcoins"},
      {"coins one hard coin short", &ShopManager::BuyCoinsWithHardCoins, 10, 4, 5, 10, 4, 5, 0, 1, "", ""},
      {"unlimited lives", &ShopManager::BuyLivesWithHardCoins, 0, 81, 2, 0, 1, 10, 0, 0, "P39[5]",
       "More Lives|Buy 5 lives with 80 hardcoins 24h"},
      {"unlimited lives short", &ShopManager::BuyLivesWithHardCoins, 9000, 79, 2, 9000, 79, 2, 0, 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One shop serves all cases, so the wallet, the records, the counters and the panels are set
    // afresh for each.
    Wallet(c.coins, c.hardCoins, c.lives);
    events.clear();
    messages.clear();
    coinsPanelOpened = hardCoinsPanelOpened = 0;
    shop->livesPanel->SetActive(true);
    shop->coinsPanel->SetActive(true);
    (shop->*c.exchange)();
    EXPECT_EQ(GuiManager::coins(), c.coinsAfter);
    EXPECT_EQ(GuiManager::hardCoins(), c.hardCoinsAfter);
    EXPECT_EQ(GuiManager::lives(), c.livesAfter);
    EXPECT_EQ(coinsPanelOpened, c.coinsPanels);
    EXPECT_EQ(hardCoinsPanelOpened, c.hardCoinsPanels);
    // An empty message in the case stands for a refused exchange, which must leave neither a
    // message nor an event.
    const bool bought = *c.message != '\0';
    EXPECT_EQ(messages, bought ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(events, bought ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    // The panel the exchange was made from closes only on a purchase.
    EXPECT_EQ(shop->livesPanel->activeSelf() && shop->coinsPanel->activeSelf(), !bought);
  }
}

// Each key is still replaced atomically and flushed, but the folder is flushed once for the purchase.
TEST_F(ShopManagerTest, APurchaseBooksItsKeysWithOneFolderFlush) {
  Wallet(0, 20, 4);
  // The counter runs on from whatever was written earlier, so the test compares the difference.
  const std::uint64_t before = engine::Files::flushCount();
  shop->BuyTicketsWithHardCoins();  // hard coins, tickets and the purchase count
  // One flush for each of the three keys and one for the folder make 4. Flushing the folder with
  // every key would make 6.
  EXPECT_EQ(engine::Files::flushCount() - before, 4u);
  EXPECT_EQ(RouletteManager::tickets(), 5);
}

TEST_F(ShopManagerTest, TicketPricesRiseWithEveryTicketPurchaseAndNotWithAFailedOne) {
  engine::GameObject& label = Make("Price");
  auto& text = label.AddComponent<engine::Text>();
  label.AddComponent<TicketsPriceSetter>().price = TicketsPriceSetter::prices::Coins;
  Frames(1);
  Wallet(4100, 1000);
  // The coin price starts at 2000 and rises by 100 with each purchase: 2100 after one, 2300 after
  // three.
  EXPECT_EQ(text.text(), "2000");
  shop->BuyTicketsWithCoins();
  EXPECT_EQ(GuiManager::coins(), 2100);
  EXPECT_EQ(text.text(), "2100");
  EXPECT_EQ(events.back(), "More Tickets|Buy 1 ticket with 2000 coins");
  // After one purchase with coins the hard-coin packs cost 70 and 85.
  shop->BuyTicketsWithHardCoins();
  EXPECT_EQ(GuiManager::hardCoins(), 930);
  EXPECT_EQ(events.back(), "More Tickets|Buy 5 tickets with 70 hardcoins");
  // The pack before this one raised the count to two, so the larger pack now costs 135 and no
  // longer 85.
  shop->BuyTicketsWithHardCoins2();
  EXPECT_EQ(GuiManager::hardCoins(), 930 - 135);
  EXPECT_EQ(events.back(), "More Tickets|Buy 10 tickets with 135 hardcoins");
  // One, five and ten tickets.
  EXPECT_EQ(RouletteManager::tickets(), 16);
  EXPECT_EQ(messages, (std::vector<std::string>{"P36[1]", "P36[5]", "P36[10]"}));
  EXPECT_EQ(ShopManager::ticketPurchaseCount(), 3);
  // Purchases with hard coins raise the coin price too: the count is three although coins paid for
  // just one of them.
  EXPECT_EQ(text.text(), "2300");

  // One coin short. The refused purchase must change neither the balance nor the count, or the
  // next price would rise.
  GuiManager::SetCoins(2299);
  shop->BuyTicketsWithCoins();
  EXPECT_EQ(coinsPanelOpened, 1);
  EXPECT_EQ(GuiManager::coins(), 2299);
  EXPECT_EQ(ShopManager::ticketPurchaseCount(), 3);
  EXPECT_EQ(text.text(), "2300");
  // The three labels against the count, for any count.
  EXPECT_EQ(TicketsPriceSetter::PriceOf(TicketsPriceSetter::prices::HardCoins, 2), 120);
  EXPECT_EQ(TicketsPriceSetter::PriceOf(TicketsPriceSetter::prices::HardCoins2, 2), 135);
  // A value outside the enumerators is priced like HardCoins2.
  EXPECT_EQ(TicketsPriceSetter::PriceOf(static_cast<TicketsPriceSetter::prices>(7), 2), 135);
}

TEST_F(ShopManagerTest, AShopVideoPaysOnceAndOnlyWhatTheShopAskedFor) {
  RewardedVideoKit videos(world());
  // With no video ready the button shows a message and leaves id empty, so no reward is left
  // pending.
  videos.SetReady(false);
  // Four lives leave room for the one that a video adds.
  Wallet(0, 0, 4);
  shop->VideoRewardCoins();
  EXPECT_EQ(messages, std::vector<std::string>{"P33[#VAR#]"});
  EXPECT_EQ(videos.shows(), 0);
  EXPECT_EQ(shop->id, "");

  videos.SetReady(true);
  messages.clear();
  struct Case {
    void (ShopManager::*button)();
    const char* id;
    const char* message;
    const char* request;
    const char* monetization;
  };
  const Case cases[] = {
      {&ShopManager::VideoRewardLives, "lives", "P38[1]", "More Lives|Video Reward 1 live",
       "Monetization|VR More Energy"},
      {&ShopManager::VideoRewardCoins, "coins", "P37[100]", "More Coins|Video Reward 100 Coins",
       "Monetization|VR More Coins"},
      {&ShopManager::VideoRewardHardCoins, "hardCoins", "P35[1]", "More HardCoins|Video Reward 1 hardcoin",
       "Monetization|VR More Hard Coins"},
      {&ShopManager::VideoRewardTickets, "tickets", "P36[1]", "More Tickets|Video Reward 1 ticket",
       "Monetization|VR More Tickets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    messages.clear();
    (shop->*c.button)();
    // The button notes in id which reward was asked for, and the reward report goes by it.
    EXPECT_EQ(shop->id, c.id);
    EXPECT_EQ(events, (std::vector<std::string>{"Adman|Show Rewarded Ad", c.request, c.monetization}));
    // Two reports of one video: the second finds nothing asked for.
    Adman::CastGetReward();
    Adman::CastGetReward();
    // The first report pays and clears id. The second therefore adds no message, and the totals
    // after the loop grow by one reward for each kind.
    EXPECT_EQ(shop->id, "");
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
  }
  // Four buttons, four videos: the attempt made while none was ready does not count.
  EXPECT_EQ(videos.shows(), 4);
  EXPECT_EQ(GuiManager::lives(), 5);
  EXPECT_EQ(GuiManager::coins(), 100);
  EXPECT_EQ(GuiManager::hardCoins(), 1);
  EXPECT_EQ(RouletteManager::tickets(), 1);
}

TEST_F(ShopManagerTest, UnlimitedLivesLastTwentyFourHoursAcrossARestart) {
  // Enough for two purchases at 80 hard coins, the second of which comes at the end of the test.
  Wallet(0, 160, 4);
  Frames(1);
  shop->BuyLivesWithHardCoins();
  EXPECT_TRUE(ShopManager::fullLives24());

  // A level started during the period costs no life, also after the app restarted.
  now += 23h;
  Restart();
  OpenMap();
  Frames(2);
  EXPECT_TRUE(ShopManager::fullLives24());
  // This component takes a life when a level starts. The count stays at the 10 that the purchase
  // filled it to.
  Make("Play").AddComponent<LoseLifes>();
  Frames(1);
  EXPECT_EQ(GuiManager::lives(), 10);

  // The period ends with the clock, even when it ran out while the app was closed.
  now += 2h;
  Restart();
  OpenMap();
  Frames(2);
  EXPECT_FALSE(ShopManager::fullLives24());
  Make("Play").AddComponent<LoseLifes>();
  Frames(1);
  // The period is over, so the level costs a life again: 10 becomes 9.
  EXPECT_EQ(GuiManager::lives(), 9);

  // Buying it again restarts the full 24 hours.
  shop->BuyLivesWithHardCoins();
  // Counted from the second purchase, 23 hours are still inside the period and the 25 reached
  // below are not. There is no restart this time, and a single frame is enough for the shop to
  // notice the end.
  now += 23h;
  Frames(1);
  EXPECT_TRUE(ShopManager::fullLives24());
  now += 2h;
  Frames(1);
  EXPECT_FALSE(ShopManager::fullLives24());
}

}  // namespace
}  // namespace freekick
