/*
 * Plays the roulette panel through its whole course: paying a ticket, stopping a wheel, granting
 * the prize, showing the pop-up and, for balls and boots, the second draw on the mini roulette.
 * The fixture builds the panel by hand and records analytics, shown prizes and granted items
 * through callbacks. Most tests skip the spinning: they set a marker's sector and raise the
 * wheel's end event, to which the manager responds by looking up the prize at that index. What
 * follows is partly immediate and partly delayed by a second, so tests check just before and just
 * after that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GuiManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/PanelManager.h"
#include "rewards/MiniRoulette.h"
#include "rewards/MiniRouletteItem.h"
#include "rewards/PrizeInfo.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "rewards/RouletteReward.h"
#include "rewards/RouletterMarker.h"
#include "services/AnalyticsManager.h"

namespace freekick {
namespace {

// The roulette panel with every part in place, on a small catalog of balls and boots and a wheel of six
// sectors; the pointers are set by hand (the trigger reading has tests of its own).
class RouletteManagerTest : public MetaFixture {
 protected:
  // Each constant is at once an index into names, an index into roulettePrizes and the sector
  // number given to Land, so the three orders have to agree.
  static constexpr int kCoins = 0, kBadLuck = 1, kLives = 2, kNothing = 3, kBall = 4, kBoots = 5;

  void SetUp() override {
    MetaFixture::SetUp();
    PrizeInfo::Unload();
    // The won item is static state, so it is cleared before and after each test; otherwise a win
    // in one test would still be there in the next.
    PrizeInfo::currentItem = nullptr;
    WriteAsset("Sound/bad_luck.wav", engine::MakeWav(0.5));
    const char* names[] = {"coins100", "badLuck", "lives3", "coins0", "ball", "boots"};
    WritePrize(names[kCoins], "coins", 100);
    WritePrize(names[kBadLuck], "badLuck", 0);
    WritePrize(names[kLives], "lives", 3);
    // A coins prize of amount 0 is not bad luck: it is still shown in the pop-up, only without a
    // text.
    WritePrize(names[kNothing], "coins", 0);
    WritePrize(names[kBall], "ball", 1);
    WritePrize(names[kBoots], "boots", 1);
    // One item for each star count and kind is enough, because the draw of twelve may repeat
    // items.
    for (int stars = 1; stars <= 3; ++stars) {
      WriteItem("Balls", "ball" + std::to_string(stars), false,
                {{"starAmount", stars}, {"icon", "Icons/ball" + std::to_string(stars)}});
      WriteItem("Boots", "boots" + std::to_string(stars), false, {{"starAmount", stars}});
    }
    // The sink captures this fixture, so TearDown has to remove it before the fixture is gone.
    AnalyticsManager::SetSink([this](const AnalyticsEvent& e) { events.push_back(e); });
    Make("Analytics").AddComponent<AnalyticsManager>();

    // The scope lasts until SetUp returns, so all parts below are created and their pointers set
    // inside it.
    engine::World::BuildScope scope(world());
    engine::GameObject& root = Make("Panels");
    panels = &root.AddComponent<PanelManager>();
    screen = &Make("RouletteScreen", &root);
    panels->ticketsPanel = &Closed("TicketsPanel", *screen);
    // Placed under the root and not under the screen, so that hiding the screen does not hide the
    // hint too.
    panels->customizeMsgPanel = &Closed("CustomizeMsgPanel", root);
    auto& badLuck = screen->AddComponent<engine::AudioSource>();
    badLuck.SetClip(engine::AudioClip::Load("Sound/bad_luck"));
    // BadLuckPlays counts every play of the clip, so it must not start by itself when the screen
    // wakes.
    badLuck.SetPlayOnAwake(false);
    manager = &screen->AddComponent<RouletteManager>();
    // Pushed in the order of names, which makes roulettePrizes[kBall] the ball prize.
    for (const char* name : names) manager->roulettePrizes.push_back(PrizeInfo::Find(name));
    wheel = &Make("Wheel", screen).AddComponent<Roulette>();
    manager->roulette = wheel;
    manager->marker = &Make("Marker", screen).AddComponent<RouletterMarker>();
    manager->spinButton = &Make("SpinRoulette", screen);
    engine::GameObject& mini = Closed("MiniRoulette", *screen);
    manager->miniRouletteObject = &mini;
    manager->miniRoulette = &Make("Strip", &mini).AddComponent<MiniRoulette>();
    manager->miniMarker = &Make("MiniMarker", &mini).AddComponent<RouletterMarker>();
    // Twelve tiles match the twelve items drawn; each tile's currentId is later used as an index
    // into miniRoulettePrizes.
    for (int slot = 0; slot < 12; ++slot) {
      engine::GameObject& tile = Make(std::to_string(slot), &mini);
      auto& item = tile.AddComponent<MiniRouletteItem>();
      item.icon = &Make("Icon", &tile).AddComponent<engine::Image>();
      for (int k = 0; k < 3; ++k)
        item.starImages.push_back(&Make("Star", &tile).AddComponent<engine::Image>());
      tiles.push_back(&item);
    }
    reward = &screen->AddComponent<RouletteReward>();
    reward->popUpPanel = &Closed("RoulettePrizePanel", *screen);
    reward->icon = &Make("PrizeIcon", reward->popUpPanel).AddComponent<engine::Image>();
    reward->description = &Make("PrizeText", reward->popUpPanel).AddComponent<engine::Text>();
    reward->rewardButton = &Make("MoreTickets", reward->popUpPanel);
    // Addresses are kept and not copies, so a test can compare them with the entries of
    // roulettePrizes.
    RouletteManager::OnShowPrize.Add(screen, [this](const PrizeInfo& prize) { shown.push_back(&prize); });
    // A grant without an item is recorded as an empty string. This tells "granted, but no item"
    // apart from "nothing granted yet", which leaves the vector empty.
    RouletteManager::OnPrizeGranted.Add(screen, [this](const PrizeInfo&, const ItemInfo* item) {
      granted.push_back(item ? item->itemId : "");
    });
  }
  void TearDown() override {
    // Both end events are static and outlive the world, so handlers left on them would still be
    // called in later tests.
    Roulette::OnEndRoulette.Clear();
    MiniRoulette::OnEndRoulette.Clear();
    AnalyticsManager::SetSink(nullptr);
    engine::Input::Reset();
    PrizeInfo::currentItem = nullptr;
    PrizeInfo::Unload();
    MetaFixture::TearDown();
  }

  void WritePrize(const std::string& name, const std::string& type, int amount) {
    // The icon follows the type and not the name, so both coins prizes share one icon path.
    WriteRecord("Prizes", name, {{"prizeType", type}, {"icon", "Icons/Prizes/" + type}, {"amount", amount}});
  }
  engine::GameObject& Closed(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& go = Make(name, &parent);
    go.SetActive(false);
    return go;
  }
  // The wheel comes to rest on `sector` and announces its end.
  void Land(int sector) {
    // The sector has to be set before the event, because the manager reads it while handling the
    // end. No ticket is taken and the spin button is not hidden, since SpinRoulette is bypassed.
    manager->marker->currentSector = sector;
    Roulette::NotifyEndRoulette();
  }
  void Tap() {
    // Press and release each get a frame of their own; fed within one frame, the press could be
    // lost.
    for (bool down : {true, false}) {
      engine::Input::FeedPointer(down, {10, 10});
      engine::Input::BeginFrame();
      Frames(1);
    }
  }
  size_t BadLuckPlays() { return world().System<engine::AudioSystem>().PlayCount("bad_luck"); }

  PanelManager* panels = nullptr;
  engine::GameObject* screen = nullptr;
  RouletteManager* manager = nullptr;
  Roulette* wheel = nullptr;
  RouletteReward* reward = nullptr;
  // GoogleTest builds a new fixture object for each test, so this vector and the ones below start
  // empty.
  std::vector<MiniRouletteItem*> tiles;
  std::vector<AnalyticsEvent> events;
  std::vector<const PrizeInfo*> shown;
  std::vector<std::string> granted;
};

// Without a ticket a spin only opens the ticket offers; with one it takes it and starts the wheel.
TEST_F(RouletteManagerTest, ASpinCostsATicketAndWithoutOneOpensTheOffers) {
  Frames(1);
  manager->SpinRoulette();
  EXPECT_TRUE(panels->ticketsPanel->activeSelf());
  // The refused spin must not push the count to -1, and the checks below show that it neither
  // hides the button nor reports an event.
  EXPECT_EQ(RouletteManager::tickets(), 0);
  EXPECT_TRUE(manager->spinButton->activeSelf());
  EXPECT_FALSE(wheel->work);
  EXPECT_TRUE(events.empty());

  RouletteManager::SetTickets(1);
  manager->SpinRoulette();
  EXPECT_EQ(RouletteManager::tickets(), 0);
  EXPECT_FALSE(manager->spinButton->activeSelf());
  EXPECT_TRUE(wheel->work);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Roulette");
  EXPECT_EQ(events[0].parameters.size(), 1u) << "no label and no value";
}

// A press anywhere stops whichever wheel works; with neither working it does nothing.
TEST_F(RouletteManagerTest, APressStopsTheWorkingWheel) {
  Frames(1);
  // The first tap comes while no wheel works and must not start one.
  Tap();
  EXPECT_FALSE(wheel->spinning);
  RouletteManager::SetTickets(1);
  manager->SpinRoulette();
  // SpinRoulette sets only work; the wheel needs frames of its own to begin a step and set
  // spinning.
  Frames(3);
  EXPECT_TRUE(wheel->spinning);
  Tap();
  // The press clears work, which asks for a stop. The wheel itself clears spinning once its
  // slowing steps are done.
  EXPECT_FALSE(wheel->work);
  EXPECT_TRUE(wheel->spinning) << "the slowing steps are still to run";
}

// Wallet prizes are paid through the wallet (lives stay within their maximum) and shown; the spin
// button returns a second later.
TEST_F(RouletteManagerTest, WalletPrizesArePaidAndShown) {
  struct Case {
    int sector;
    int lives;
    int coins;
    int expectedLives;
    int expectedCoins;
  };
  Frames(1);
  // Coins go from 5 to 5 + 100 = 105. Lives of 10 stay at 10 despite the 3 won, while 4 become 7.
  for (const Case& c : {Case{kCoins, 10, 5, 10, 105}, Case{kLives, 10, 0, 10, 0}, Case{kLives, 4, 0, 7, 0}}) {
    GuiManager::SetLives(c.lives);
    GuiManager::SetCoins(c.coins);
    shown.clear();
    // Land does not hide the button as a real spin would, so it is hidden here to make its return
    // visible.
    manager->spinButton->SetActive(false);
    Land(c.sector);
    EXPECT_EQ(GuiManager::lives(), c.expectedLives);
    EXPECT_EQ(GuiManager::coins(), c.expectedCoins);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], manager->roulettePrizes[c.sector]);
    // 0.9 and then 1.1 seconds after landing enclose the one-second delay. The wait also lets this
    // case's timer run out before the next case lands.
    Seconds(0.9);
    EXPECT_FALSE(manager->spinButton->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(manager->spinButton->activeSelf());
  }
}

// Bad luck grants nothing and shows nothing, plays its sound and brings the button back after a second.
TEST_F(RouletteManagerTest, BadLuckPlaysItsSoundOnly) {
  GuiManager::SetCoins(7);
  Frames(1);
  manager->spinButton->SetActive(false);
  Land(kBadLuck);
  EXPECT_EQ(GuiManager::coins(), 7);
  EXPECT_EQ(GuiManager::lives(), GuiManager::maxLives);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(BadLuckPlays(), 1u);
  // The grant is announced even for bad luck, once and without an item.
  EXPECT_EQ(granted, std::vector<std::string>{""});
  Seconds(0.9);
  EXPECT_FALSE(manager->spinButton->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(manager->spinButton->activeSelf());
  // A pop-up opens one second after a prize; by now more than three have passed, so one opened by
  // mistake would be seen.
  Seconds(2);
  EXPECT_FALSE(reward->popUpPanel->activeSelf());
}

// The pop-up: "x" and the amount, nothing for an amount of 0; the extra button only after the last
// ticket; it opens a second after the prize.
TEST_F(RouletteManagerTest, ThePopUpShowsTheAmountAndTheExtraButtonAfterTheLastTicket) {
  struct Case {
    int sector;
    int tickets;
    const char* text;
    bool extra;
  };
  Frames(1);
  // The count of -1 shows that the extra button depends on having no ticket left, not on the count
  // being exactly 0.
  for (const Case& c :
       {Case{kCoins, 0, "x100", true}, Case{kNothing, 2, "", false}, Case{kLives, -1, "x3", true}}) {
    RouletteManager::SetTickets(c.tickets);
    // Closed again by hand, since the pop-up of the previous case is still open and would spoil
    // the check at 0.9 seconds.
    reward->popUpPanel->SetActive(false);
    Land(c.sector);
    // Text and button are already set on landing, a second before the panel that carries them
    // becomes visible.
    EXPECT_EQ(reward->description->text(), c.text);
    EXPECT_EQ(reward->rewardButton->activeSelf(), c.extra);
    Seconds(0.9);
    EXPECT_FALSE(reward->popUpPanel->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(reward->popUpPanel->activeSelf());
  }
}

// A ball or boots prize opens the mini roulette with twelve items of its kind drawn on the tiles; where
// it stops is the item won, owned afterwards even if it was owned before, and shown in the pop-up.
TEST_F(RouletteManagerTest, ABallOrBootsPrizeIsWonThroughTheMiniRoulette) {
  struct Case {
    int sector;
    const char* kind;
    bool ownedBefore;
  };
  Frames(1);
  for (const Case& c :
       {Case{kBall, "ball", false}, Case{kBoots, "boots", false}, Case{kBall, "ball", true}}) {
    // Set anew for each case, because the item won in an earlier case stays unlocked.
    for (auto& ball : GuiManager::balls()) ball->SetUnlock(c.ownedBefore);
    for (auto& boots : GuiManager::boots()) boots->SetUnlock(c.ownedBefore);
    granted.clear();
    Land(c.sector);
    ASSERT_TRUE(manager->miniRouletteObject->activeSelf());
    EXPECT_TRUE(manager->miniRoulette->work);
    ASSERT_EQ(manager->miniRoulettePrizes.size(), 12u);
    for (MiniRouletteItem* tile : tiles) {
      const ItemInfo* item = manager->miniRoulettePrizes[tile->currentId];
      // Searching backwards from position 0 finds the kind only at the very start, so this is a
      // prefix test: "ball2" passes for "ball", "boots2" does not.
      EXPECT_EQ(item->itemId.rfind(c.kind, 0), 0u);
      // An item of 2 stars has images 0 and 1 on and image 2 off.
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(tile->starImages[k]->gameObject().activeSelf(), k < item->starAmount);
    }
    EXPECT_TRUE(granted.empty()) << "nothing is won before the strip stops";

    manager->miniMarker->currentSector = 7;
    // Takes the place of the press that would stop the strip; left on, it would keep spinning
    // through the wait below.
    manager->miniRoulette->work = false;
    MiniRoulette::NotifyEndRoulette();
    // Read after the end was announced, so the drawn list has to outlive the closing of the mini
    // roulette.
    ItemInfo* won = manager->miniRoulettePrizes[7];
    EXPECT_EQ(PrizeInfo::currentItem, won);
    EXPECT_TRUE(won->unlock());
    EXPECT_EQ(granted, std::vector<std::string>{won->itemId});
    // An item prize shows the item's name where a wallet prize shows "x" and its amount.
    EXPECT_EQ(reward->description->text(), won->itemName);
    EXPECT_FALSE(manager->miniRouletteObject->activeSelf());
    Seconds(1.1);
    EXPECT_TRUE(manager->spinButton->activeSelf());
  }
}

// Closing the roulette after an item was won there shows the customization hint.
TEST_F(RouletteManagerTest, ClosingAfterAnItemWonShowsTheCustomizeHint) {
  Frames(1);
  Land(kBall);
  manager->miniMarker->currentSector = 0;
  MiniRoulette::NotifyEndRoulette();
  EXPECT_FALSE(panels->customizeMsgPanel->activeSelf());
  // The win alone shows no hint; it appears only when the screen is hidden.
  screen->SetActive(false);
  EXPECT_TRUE(panels->customizeMsgPanel->activeSelf());
}

}  // namespace
}  // namespace freekick
