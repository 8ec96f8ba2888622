/*
 * Checks the on-screen counters and pop-ups by changing a balance or sending a message or reward
 * through static entry points, then reading back the labels, icons and active flags of a small
 * object tree. The coin and hard coin counters share one table and one test body, so both must
 * behave alike. Components hear changes while enabled, and a counter that missed one has to read
 * the balance again when it comes back. Delays are tested in game time, which the tests move on by
 * running frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/CoinsSetter.h"
#include "meta/HardCoinsSetter.h"
#include "meta/MetaFixture.h"
#include "meta/MsgManager.h"
#include "meta/MsgSetter.h"
#include "meta/RewardMsg.h"
#include "meta/TicketSetter.h"
#include "rewards/RouletteManager.h"

namespace freekick {
namespace {

using CountersTest = MetaFixture;

// Pairs a way of adding a counter with the static setter that feeds it. Returning the base type
// lets one test body drive either currency.
struct Counter {
  const char* name;
  BalanceSetter& (*add)(engine::GameObject&);
  void (*set)(int);
};
// The lambdas capture nothing, so they convert to plain function pointers. The written return type
// matters: without it they would return the component by value instead of a reference.
const Counter kCounters[] = {
    {"coins", [](engine::GameObject& go) -> BalanceSetter& { return go.AddComponent<CoinsSetter>(); },
     GuiManager::SetCoins},
    {"hardCoins", [](engine::GameObject& go) -> BalanceSetter& { return go.AddComponent<HardCoinsSetter>(); },
     GuiManager::SetHardCoins},
};

TEST_F(CountersTest, AGainPopsUpAtOnceAndTheBalanceFollowsHalfASecondLater) {
  for (const Counter& c : kCounters) {
    SCOPED_TRACE(c.name);
    Restart();
    c.set(100);
    engine::GameObject& go = Make("Counter");
    go.AddComponent<engine::Text>();
    engine::GameObject& popUp = Make("Extra", &go);
    auto& extra = popUp.AddComponent<engine::Text>();
    popUp.SetActive(false);
    // The pop-up's label is wired while the build scope is still open; the scope closes as the
    // lambda returns, before the first check.
    BalanceSetter& counter = [&]() -> BalanceSetter& {
      engine::World::BuildScope scope(world());
      BalanceSetter& made = c.add(go);
      made.extraCoins = &extra;
      return made;
    }();
    EXPECT_EQ(counter.myText->text(), "100");

    c.set(350);
    EXPECT_EQ(extra.text(), "+ 250");
    EXPECT_TRUE(popUp.activeSelf());
    EXPECT_EQ(counter.myText->text(), "100");
    // The two waits bracket the delay: 0.45 s after the gain the label still reads 100, and by
    // 0.55 s it reads 350.
    Seconds(0.45);
    EXPECT_EQ(counter.myText->text(), "100");
    Seconds(0.1);
    EXPECT_EQ(counter.myText->text(), "350");

    popUp.SetActive(false);
    // A loss (350 to 100) takes the other path: the label changes at once, the pop-up stays closed
    // and its old "+ 250" is left alone.
    c.set(100);
    EXPECT_EQ(counter.myText->text(), "100");
    EXPECT_FALSE(popUp.activeSelf());
    EXPECT_EQ(extra.text(), "+ 250");
  }
}

TEST_F(CountersTest, ACounterFollowsOnlyWhileEnabledAndCatchesUpWhenEnabledAgain) {
  GuiManager::SetCoins(10);
  engine::GameObject& go = Make("Coins");
  auto& text = go.AddComponent<engine::Text>();
  go.AddComponent<CoinsSetter>();
  go.SetActive(false);
  GuiManager::SetCoins(500);
  EXPECT_EQ(text.text(), "10");
  // No balance change follows this line, so 500 can appear only if enabling the counter makes it
  // read the balance again.
  go.SetActive(true);
  EXPECT_EQ(text.text(), "500");
}

TEST_F(CountersTest, TheTicketCounterShowsTheCountAfterItsPrefixOrInTheTriesPhrase) {
  LoadDictionary();
  RouletteManager::SetTickets(3);
  struct Case {
    std::string prefix;
    std::string shows, afterAPurchase;
  };
  // "x" is printed before the count, but "TRIES:" is not printed: it selects phrase 45, which the
  // fixture's dictionary spells "P45[#VAR#]", so 3 tickets read "P45[3]".
  const Case cases[] = {{"", "3", "4"}, {"x", "x3", "x4"}, {"TRIES:", "P45[3]", "P45[4]"}};
  std::vector<std::pair<engine::Text*, const Case*>> counters;
  for (const Case& c : cases) {
    engine::GameObject& go = Make("Tickets" + c.prefix);
    // The object stays inactive until the prefix is set, so the first text is already built with
    // it.
    go.SetActive(false);
    auto& text = go.AddComponent<engine::Text>();
    go.AddComponent<TicketSetter>().prefix = c.prefix;
    go.SetActive(true);
    counters.emplace_back(&text, &c);
  }
  for (auto [text, c] : counters) EXPECT_EQ(text->text(), c->shows) << c->prefix;
  RouletteManager::SetTickets(4);
  for (auto [text, c] : counters) EXPECT_EQ(text->text(), c->afterAPurchase) << c->prefix;
}

TEST_F(CountersTest, TheMessageBoxShowsTheLatestMessageOnlyWhileListening) {
  engine::GameObject& box = Make("MsgBox");
  engine::GameObject& panel = Make("MsgPanel", &box);
  auto& text = Make("Text", &panel).AddComponent<engine::Text>();
  panel.SetActive(false);
  // The setter sits on the box, not on the panel it opens, so closing the panel does not switch
  // off the listener.
  MsgSetter& setter = box.AddComponent<MsgSetter>();
  setter.MsgPanel = &panel;
  setter.msg = &text;

  MsgManager::SendMsg("first");
  EXPECT_TRUE(panel.activeSelf());
  MsgManager::SendMsg("second");
  EXPECT_EQ(text.text(), "second");

  panel.SetActive(false);
  setter.SetEnabled(false);
  MsgManager::SendMsg("lost");
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(text.text(), "second");
}

TEST_F(CountersTest, TheRewardPopUpShowsTheAmountWithTheIconOfItsCurrency) {
  const char* shipped = std::getenv("FREEKICK_ASSETS");
  // The skip leaves the test here, because the sprite names below can only be checked against the
  // built assets.
  if (!shipped) GTEST_SKIP() << "FREEKICK_ASSETS names the built assets when run by ctest";
  engine::Assets::SetRoot(shipped);
  engine::GameObject& holder = Make("Rewards");
  engine::GameObject& popUp = Make("RewardPopUp", &holder);
  auto& icon = Make("Icon", &popUp).AddComponent<engine::Image>();
  auto& amount = Make("Amount", &popUp).AddComponent<engine::Text>();
  popUp.SetActive(false);
  RewardMsg& reward = holder.AddComponent<RewardMsg>();
  reward.parent = &popUp;
  reward.icon = &icon;
  reward.amountText = &amount;

  struct Case {
    int amount;
    RewardMsg::rewardTypes type;
    const char* text;
    const char* sprite;
  };
  // Row order matters: the last row expects the icon that the lifes row before it has set.
  const Case cases[] = {
      {50, RewardMsg::rewardTypes::coins, "+50", "UIReferences/billetes"},
      {3, RewardMsg::rewardTypes::hardCoins, "+3", "UIReferences/balonoro"},
      {1, RewardMsg::rewardTypes::lifes, "+1", "UIReferences/vidas"},
      {9, static_cast<RewardMsg::rewardTypes>(5), "+9", "UIReferences/vidas"},  // icon left as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    popUp.SetActive(false);
    RewardMsg::ShowReward.Raise(c.amount, c.type);
    EXPECT_TRUE(popUp.activeSelf());
    EXPECT_EQ(amount.text(), c.text);
    // Stops the test before a missing sprite is dereferenced below.
    ASSERT_TRUE(icon.sprite());
    EXPECT_EQ(icon.sprite()->name, c.sprite);
  }

  reward.SetEnabled(false);
  popUp.SetActive(false);
  RewardMsg::ShowReward.Raise(5, RewardMsg::rewardTypes::coins);
  EXPECT_FALSE(popUp.activeSelf());
}

}  // namespace
}  // namespace freekick
