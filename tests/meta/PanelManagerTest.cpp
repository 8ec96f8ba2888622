/*
 * Checks when the panels over the map open: offers on request, hints that appear once ever, the
 * hint or rating prompt chosen on entering the map, and a hint held back until the roulette
 * closes. Tests prepare stored flags, tickets or the current level, build the manager with its
 * panels closed, then raise static events or run frames and read which panels are active. The hint
 * flags are stored outside the world, so they survive a restart, while the manager and its panels
 * do not and must be built again after one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "meta/MetaFixture.h"
#include "meta/PanelManager.h"
#include "rewards/RouletteManager.h"
#include "services/RateMeManager.h"

namespace freekick {
namespace {

// The map's panel manager with every panel in place and closed; the tickets panel sits in a roulette
// screen of its own, closed too.
class PanelManagerTest : public MetaFixture {
 protected:
  // The scope stays open until the last panel is assigned, so the manager is fully wired by the
  // time it closes.
  void Build() {
    engine::World::BuildScope scope(world());
    engine::GameObject& root = Make("Panels");
    manager = &root.AddComponent<PanelManager>();
    roulette = &Make("Roulette", &root);
    roulette->SetActive(false);
    manager->livesPanel = &Panel("Lives", root);
    manager->coinsPanel = &Panel("Coins", root);
    manager->hardCoinsPanel = &Panel("HardCoins", root);
    // Placed under the roulette screen instead of the root, because the manager judges whether the
    // roulette is open by this panel's container.
    manager->ticketsPanel = &Panel("Tickets", *roulette);
    manager->customizeMsgPanel = &Panel("CustomizeMsg", root);
    manager->rouletteMsgPanel = &Panel("RouletteMsg", root);
    manager->changeControlMsgPanel = &Panel("ChangeControlMsg", root);
    rating = &root.AddComponent<RateMeManager>();
    rating->rateMePanel = &Panel("RateMe", root);
  }
  engine::GameObject& Panel(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& go = Make(name, &parent);
    go.SetActive(false);
    return go;
  }
  // Leaves the roulette screen and the rating panel as they are.
  void CloseAll() {
    for (engine::GameObject* p :
         {manager->livesPanel, manager->coinsPanel, manager->hardCoinsPanel, manager->ticketsPanel,
          manager->customizeMsgPanel, manager->rouletteMsgPanel, manager->changeControlMsgPanel}) {
      p->SetActive(false);
    }
  }

  PanelManager* manager = nullptr;
  RateMeManager* rating = nullptr;
  engine::GameObject* roulette = nullptr;
};

// A pointer to member names the panel without needing a manager, so the table can be a constant
// although each test builds its own manager.
struct Opener {
  const char* name;
  engine::Event<>& event;
  engine::GameObject* PanelManager::*panel;
};
const Opener kOpeners[] = {
    {"lives", PanelManager::ShowLivesPanel, &PanelManager::livesPanel},
    {"coins", PanelManager::ShowCoinsPanel, &PanelManager::coinsPanel},
    {"hardCoins", PanelManager::ShowHardCoinsPanel, &PanelManager::hardCoinsPanel},
    {"tickets", PanelManager::ShowTicketsPanel, &PanelManager::ticketsPanel},
};

TEST_F(PanelManagerTest, EachOfferEventOpensItsOwnPanelWhileTheManagerIsLive) {
  Build();
  for (const Opener& o : kOpeners) {
    SCOPED_TRACE(o.name);
    CloseAll();
    o.event.Raise();
    for (const Opener& other : kOpeners) {
      // Compares addresses, so exactly the raised row's panel may be open. activeSelf reads the
      // panel's own flag, which is why the tickets panel counts as open inside the closed
      // roulette.
      EXPECT_EQ((manager->*other.panel)->activeSelf(), &other == &o) << other.name;
    }
  }
  CloseAll();
  manager->gameObject().SetActive(false);
  manager->gameObject().SetActive(true);  // subscribed once again, not twice
  // Disabling should remove the one subscription. Had switching the object off and on left a
  // second one, the events below would still open panels.
  manager->SetEnabled(false);
  for (const Opener& o : kOpeners) o.event.Raise();
  for (const Opener& o : kOpeners) EXPECT_FALSE((manager->*o.panel)->activeSelf()) << o.name;
}

TEST_F(PanelManagerTest, RaisingWithoutAMapDoesNothing) {
  for (const Opener& o : kOpeners) o.event.Raise();
  PanelManager::ShowRouletteMsgPanel.Raise();
  // Nothing was listening, so the flag must still be unset: it is the manager that records a hint
  // as shown, not the raising of the event. A hint raised too early is therefore not used up.
  EXPECT_FALSE(SerializationManager::ReadFileBool("RouletteShowed", false));
}

struct Hint {
  const char* key;
  engine::Event<>& event;
  engine::GameObject* PanelManager::*panel;
};
const Hint kHints[] = {
    {"RouletteShowed", PanelManager::ShowRouletteMsgPanel, &PanelManager::rouletteMsgPanel},
    {"CustomizeShowed", PanelManager::ShowCustomizeMsgPanel, &PanelManager::customizeMsgPanel},
    {"ChangeControlShowed", PanelManager::ShowChangeControlMsgPanel, &PanelManager::changeControlMsgPanel},
};

TEST_F(PanelManagerTest, AOneTimeHintShowsOnceEverAcrossRestarts) {
  for (const Hint& h : kHints) {
    SCOPED_TRACE(h.key);
    Restart();
    Build();
    h.event.Raise();
    EXPECT_TRUE((manager->*h.panel)->activeSelf());
    // The flag is stored as the hint opens, without waiting for the player to close it.
    EXPECT_TRUE(SerializationManager::ReadFileBool(h.key, false));
    (manager->*h.panel)->SetActive(false);
    h.event.Raise();
    EXPECT_FALSE((manager->*h.panel)->activeSelf());

    // A new manager has no memory of the first showing, so only the stored flag can keep the hint
    // closed here.
    Restart();
    Build();
    h.event.Raise();
    EXPECT_FALSE((manager->*h.panel)->activeSelf());
  }
}

TEST_F(PanelManagerTest, AnUnreadableHintFlagCountsAsNotShown) {
  // This text cannot be read as a bool, so the read falls back to false and the hint is shown.
  SerializationManager::SaveFile("RouletteShowed", "garbled");
  Build();
  PanelManager::ShowRouletteMsgPanel.Raise();
  EXPECT_TRUE(manager->rouletteMsgPanel->activeSelf());
}

TEST_F(PanelManagerTest, MapEntryChoosesTheHintAndTheRatingPromptAfterTheLevelJustPlayed) {
  for (const char* id : {"Level002", "Level003", "Level004", "Level020", "Level021"}) WriteLevel(id);
  struct Case {
    int tickets;
    bool rouletteShowed;
    const char* current;  // "" for none
    bool rouletteHint, customizeHint;
    bool ratePrompt;
  };
  // Tickets with the roulette hint still unshown bring up that hint, as after Level021. With no
  // tickets, or with the hint already used as in the second row, the level just played decides:
  // Level002 gives the customization hint, and Level003, Level004 and Level020 the rating prompt.
  // No row opens more than one panel.
  const Case cases[] = {
      {0, false, "Level002", false, true, false},  {3, true, "Level004", false, false, true},
      {1, false, "", true, false, false},          {0, false, "Level003", false, false, true},
      {0, false, "Level020", false, false, true}, {2, false, "Level021", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tickets << " tickets after \"" << c.current << "\"");
    Restart();
    // Stored flags outlive Restart, so both are cleared for each row before the row's own value is
    // written.
    for (const char* key : {"RouletteShowed", "CustomizeShowed"}) SerializationManager::SaveFile(key, false);
    SerializationManager::SaveFile("RouletteShowed", c.rouletteShowed);
    RouletteManager::SetTickets(c.tickets);
    // Set before Build so that the manager finds it on its first frame. An empty name starts with
    // the terminating zero, which selects null.
    LevelManager::currentLevel = *c.current ? &Level(c.current) : nullptr;
    Build();
    EXPECT_FALSE(manager->rouletteMsgPanel->activeSelf());  // not before the first frame
    Frames(2);
    EXPECT_EQ(manager->rouletteMsgPanel->activeSelf(), c.rouletteHint);
    EXPECT_EQ(manager->customizeMsgPanel->activeSelf(), c.customizeHint);
    EXPECT_EQ(rating->rateMePanel->activeSelf(), c.ratePrompt);
  }
  // The customization hint after the third level is shown once ever.
  for (bool first : {true, false}) {
    // The table's last row used up the roulette hint but left the customization flag false, so the
    // first pass shows the customization hint and the second finds it recorded.
    Restart();
    LevelManager::currentLevel = &Level("Level002");
    Build();
    Frames(1);
    EXPECT_EQ(manager->customizeMsgPanel->activeSelf(), first);
  }
}

// An item unlocked through the catalog raises CheckCustomize, as a roulette prize does.
class DeferredHintTest : public PanelManagerTest {
 protected:
  void SetUp() override {
    PanelManagerTest::SetUp();
    WriteItem("Balls", "ball01", true);
    WriteItem("Balls", "ball02");
    Build();
  }
  // Takes the last ball in the catalog, so it relies on the order in which the items are loaded.
  void UnlockItem() { GuiManager::balls().back()->SetUnlock(true); }
};

TEST_F(DeferredHintTest, AnItemUnlockedWithTheRouletteClosedArmsNothing) {
  UnlockItem();
  // The flag is armed only if the roulette is open at the moment of the unlock, so the later
  // request has nothing to show.
  EXPECT_FALSE(manager->canShowCustomize);
  PanelManager::ShowCustomizeIfCan.Raise();
  EXPECT_FALSE(manager->customizeMsgPanel->activeSelf());
}

TEST_F(DeferredHintTest, AnItemWonWithTheRouletteOpenShowsTheHintWhenItCloses) {
  struct Case {
    bool alreadyShown;
    bool shows;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.alreadyShown);
    SerializationManager::SaveFile("CustomizeShowed", c.alreadyShown);
    manager->customizeMsgPanel->SetActive(false);
    roulette->SetActive(true);  // the tickets panel itself stays closed: its container counts
    // The second row unlocks the same ball again, and that still has to arm the hint.
    UnlockItem();
    EXPECT_TRUE(manager->canShowCustomize);
    roulette->SetActive(false);
    // Closing the roulette screen does not show the hint by itself; this separate event asks for
    // it.
    PanelManager::ShowCustomizeIfCan.Raise();
    EXPECT_EQ(manager->customizeMsgPanel->activeSelf(), c.shows);
    // Showing the hint disarms it; a hint already shown leaves it armed, and still shows nothing.
    EXPECT_EQ(manager->canShowCustomize, !c.shows);
    // The second row ends with the flag still armed, so it is cleared by hand to let a row start
    // disarmed.
    manager->canShowCustomize = false;
  }
}

}  // namespace
}  // namespace freekick
