/*
 * Drives the customization screen the way its buttons do, by switching tabs, browsing and buying,
 * and checks the card, the kicker's parts, the wallet and the analytics events. A test writes its
 * catalog first and then calls OpenScreen, which builds the kicker and the screen and connects
 * their references by hand. The browsing position of each kind is a static of SelectionManager and
 * the events are static too, so the fixture resets the positions and the listeners are removed
 * again. The last test needs none of this and covers the glide of the camera between points.
 */
#include <gtest/gtest.h>

#include "core/GuiManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/PanelManager.h"
#include "shop/CamPointsManager.h"
#include "shop/SelectionManager.h"
#include "shop/ShopFixture.h"
#include "shop/SoccerPlayerSetter.h"

namespace freekick {
namespace {

using Elements = SelectionManager::Elements;

// The customization screen with its card, its stars and lights, and a kicker whose model lists have
// one part per item, over a catalog the test writes: the first item of each kind is worn.
class SelectionManagerTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // These statics outlive a test. Without the reset, browsing would start wherever the previous
    // test had left it.
    for (int* stored : {&SelectionManager::currentBallR, &SelectionManager::currentWearR,
                        &SelectionManager::currentBootsR, &SelectionManager::currentPlayerSkinR,
                        &SelectionManager::currentHatR, &SelectionManager::currentShortsR}) {
      *stored = 0;
    }
    // The handlers count how often a purchase asks for a currency's panel. They capture this
    // fixture, so TearDown has to remove them before it is destroyed.
    offers = PanelManager::ShowHardCoinsPanel.Add([this] { ++hardCoinsPanels; });
    coinOffers = PanelManager::ShowCoinsPanel.Add([this] { ++coinsPanels; });
  }
  void TearDown() override {
    PanelManager::ShowHardCoinsPanel.Remove(offers);
    PanelManager::ShowCoinsPanel.Remove(coinOffers);
    ShopFixture::TearDown();
  }

  // Numbering from 10 gives the names two digits, so that text order and number order agree. The
  // item at position i is named 10 + i: hat 12 is Hats22.
  void Catalog(int count, const char* folder, nlohmann::json extra = nlohmann::json::object()) {
    for (int i = 0; i < count; ++i) {
      nlohmann::json record = {{"index", i}, {"priceInSC", 100}, {"starAmount", 1}};
      // Keys in extra replace the defaults or add to them: a priceInSC of 3000 takes the place of
      // 100, while priceInHC comes on top.
      record.update(extra);
      WriteItem(folder, std::string(folder) + std::to_string(10 + i), i == 0, record);
    }
  }
  void StandardCatalog() {
    for (const char* folder : {"Balls", "Boots", "Equipations", "Skins", "Hats", "Shorts"}) {
      Catalog(6, folder);
    }
  }
  engine::GameObject& Ui(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject& go = Make(name, parent);
    engine::RectTransform::Of(go);
    return go;
  }
  std::vector<engine::GameObject*> Parts(const std::string& name, int count) {
    std::vector<engine::GameObject*> parts;
    for (int i = 0; i < count; ++i) parts.push_back(&Make(name + std::to_string(i)));
    return parts;
  }
  void OpenScreen() {
    LoadDictionary();
    // The scope object lives to the end of the function, so it spans the connecting of the
    // references as well as the creation of the objects.
    engine::World::BuildScope scope(world());
    kicker = &Make("Kicker").AddComponent<SoccerPlayerSetter>();
    kicker->playerBoots = Parts("Boots", 6);
    kicker->playerTShirts = Parts("Shirt", 6);
    kicker->playerSkins = Parts("Body", 6);
    // Thirteen hats where the other kinds have six parts, because a test puts on hat 12.
    kicker->playerHats = Parts("Hat", 13);
    kicker->playerShorts = Parts("Shorts", 6);
    engine::GameObject& root = Ui("CustomizePanel");
    screen = &root.AddComponent<SelectionManager>();
    plate = &Ui("Plate", &root).AddComponent<engine::Image>();
    // The screen is given no reference to the plate, which is the parent of its name label. The
    // fixture keeps the pointer to check the tint.
    screen->nameLabel = &Ui("Name", &plate->gameObject()).AddComponent<engine::Text>();
    screen->descriptionLabel = &Ui("Description", &root).AddComponent<engine::Text>();
    screen->amountPowerUp = &Ui("Amount", &root).AddComponent<engine::Text>();
    screen->icon = &Ui("Icon", &root).AddComponent<engine::Image>();
    screen->priceLabel = &Ui("Price", &root).AddComponent<engine::Text>();
    screen->priceIcon = &Ui("PriceIcon", &root).AddComponent<engine::Image>();
    screen->equipLabel = &Ui("EquipLabel", &root).AddComponent<engine::Text>();
    screen->buyButton = &Ui("Buy", &root);
    screen->equipButton = &Ui("Equip", &root);
    screen->stars = {&Ui("Star0", &root), &Ui("Star1", &root), &Ui("Star2", &root)};
    screen->light1 = &Ui("Light1", &root);
    screen->light2 = &Ui("Light2", &root);
    screen->ballOn = &Ui("BallOn", &root);
    screen->ballOff = &Ui("BallOff", &root);
    screen->hatOn = &Ui("HatOn", &root);
    screen->hatOff = &Ui("HatOff", &root);
  }
  // Gives the first active part, or -1 when none is active. Parts start active, so 0 is also the
  // answer before the kicker has been dressed.
  static int Shown(const std::vector<engine::GameObject*>& parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
  }

  // Null until OpenScreen has run, like the two pointers below.
  SoccerPlayerSetter* kicker = nullptr;
  SelectionManager* screen = nullptr;
  engine::Image* plate = nullptr;
  int hardCoinsPanels = 0, coinsPanels = 0;
  engine::Connection offers, coinOffers;
};

TEST_F(SelectionManagerTest, BrowsingWrapsBothWaysAndAWrapOntoTheStoredIndexStillAnnouncesIt) {
  StandardCatalog();
  // The number 99 puts this ball behind Balls10 to Balls15, at position 6.
  WriteItem("Balls", "Balls99", false);  // seven balls
  std::vector<int> announced;
  auto listen = SelectionManager::OnChangeBall.Add([&](int i) { announced.push_back(i); });
  OpenScreen();
  Frames(1);
  screen->SetBall();
  EXPECT_EQ(screen->nameLabel->text(), "Name of Balls10");
  // Drops whatever opening the tab announced, so that the list holds just the steps below.
  announced.clear();
  struct Case {
    void (SelectionManager::*browse)();
    int expected;
  };
  // The steps build on one another: left from 0 wraps to 6, right from 6 wraps to 0, then one step
  // up and one back.
  for (const Case& c : {Case{&SelectionManager::Left, 6}, Case{&SelectionManager::Right, 0},
                        Case{&SelectionManager::Right, 1}, Case{&SelectionManager::Left, 0}}) {
    (screen->*c.browse)();
    EXPECT_EQ(SelectionManager::currentBall(), c.expected);
  }
  EXPECT_EQ(announced, (std::vector<int>{6, 0, 1, 0}));
  EXPECT_EQ(screen->nameLabel->text(), "Name of Balls10");
  // With one item, the step asks for index 1, wraps back to 0 and is announced all the same.
  announced.clear();
  SelectionManager::currentShortsR = 0;
  // Shortens the loaded list itself, which leaves 0 as the only valid index.
  GuiManager::shorts().resize(1);
  SelectionManager::SetCurrentShorts(1);
  EXPECT_EQ(SelectionManager::currentShorts(), 0);
  // Listening starts after the first call, so that call adds nothing to the list.
  auto shortsListen = SelectionManager::OnChangeShorts.Add([&](int i) { announced.push_back(i); });
  SelectionManager::SetCurrentShorts(1);
  // Asking directly for the index already stored announces nothing. The two calls therefore leave
  // a single 0, which comes from the wrapped step.
  SelectionManager::SetCurrentShorts(0);
  EXPECT_EQ(announced, std::vector<int>{0});
  // Both listeners write to the local list, so they have to go before it does.
  SelectionManager::OnChangeShorts.Remove(shortsListen);
  SelectionManager::OnChangeBall.Remove(listen);
}

TEST_F(SelectionManagerTest, ATabSwitchPutsTheWornItemsBackOnTheKickerAndResetsTheBrowsing) {
  StandardCatalog();
  OpenScreen();
  // Half a second, in which the kicker gets the worn outfit.
  Frames(30);
  EXPECT_EQ(Shown(kicker->playerBoots), 0);
  screen->SetBoots();
  for (int i = 0; i < 3; ++i) screen->Right();
  // Browsing previews at once.
  EXPECT_EQ(Shown(kicker->playerBoots), 3);
  EXPECT_EQ(screen->nameLabel->text(), "Name of Boots13");
  screen->SetHat();
  // The switch takes the boots back from 3 to the worn 0, both in the stored index and on the
  // kicker, without a frame having to run.
  EXPECT_EQ(SelectionManager::currentBoots(), 0);
  EXPECT_EQ(Shown(kicker->playerBoots), 0);
  EXPECT_TRUE(screen->hatOn->activeSelf());
  EXPECT_FALSE(screen->hatOff->activeSelf());
  EXPECT_FALSE(screen->ballOn->activeSelf());
  EXPECT_TRUE(screen->ballOff->activeSelf());
  // Leaving the screen from a browsed hat: the worn hat is back a quarter of a second later.
  screen->Right();
  EXPECT_EQ(Shown(kicker->playerHats), 1);
  screen->gameObject().SetActive(false);
  // At sixty frames a second, ten frames are a sixth of a second, short of the delay, and twenty
  // are a third, past it. The restoring goes on although the screen's object is already inactive.
  Frames(10);
  EXPECT_EQ(Shown(kicker->playerHats), 1);
  Frames(10);
  EXPECT_EQ(Shown(kicker->playerHats), 0);
}

TEST_F(SelectionManagerTest, BuyPaysInHardCoinsWhenTheItemHasAHardCoinPriceAndReportsItsVariant) {
  // StandardCatalog then writes the first six hats again under the same names with the plain
  // price. The hats bought below, 12 and 9, lie beyond those and keep both prices.
  Catalog(13, "Hats", {{"priceInSC", 3000}, {"priceInHC", 15}});
  StandardCatalog();
  OpenScreen();
  Frames(1);
  screen->SetHat();
  SelectionManager::SetCurrentHat(12);
  EXPECT_EQ(screen->priceLabel->text(), "15");
  EXPECT_TRUE(screen->buyButton->activeSelf());
  EXPECT_FALSE(screen->equipButton->activeSelf());

  // Far more coins than the 3000 asked, but one hard coin short of 15. The hard-coin price
  // decides: the coins stay untouched and the hard-coin panel is opened.
  GuiManager::SetCoins(10000);
  GuiManager::SetHardCoins(14);
  screen->Buy();
  EXPECT_EQ(hardCoinsPanels, 1);
  EXPECT_EQ(coinsPanels, 0);
  EXPECT_EQ(GuiManager::coins(), 10000);
  EXPECT_FALSE(GuiManager::hats()[12]->unlock());
  EXPECT_TRUE(events.empty());

  // The exact price is enough and leaves 0. Buying also puts the hat on, so a second event follows
  // the purchase.
  GuiManager::SetHardCoins(15);
  screen->Buy();
  EXPECT_EQ(GuiManager::hardCoins(), 0);
  EXPECT_EQ(GuiManager::coins(), 10000);
  EXPECT_TRUE(GuiManager::hats()[12]->unlock());
  EXPECT_TRUE(GuiManager::hats()[12]->selected());
  // The variant is part of the event's category: B for hat 12, and A for hat 9 further down.
  EXPECT_EQ(events, (std::vector<std::string>{"Buy hat B|Name of Hats22", "Equip hat B|Name of Hats22"}));
  EXPECT_TRUE(screen->equipButton->activeSelf());
  EXPECT_EQ(screen->equipLabel->text(), "P63[#VAR#]");

  events.clear();
  SelectionManager::SetCurrentHat(9);
  // The equip label follows the browsed item even before it is bought: P63 for the hat being worn,
  // P62 for one that is not.
  EXPECT_EQ(screen->equipLabel->text(), "P62[#VAR#]");
  GuiManager::SetHardCoins(20);
  screen->Buy();
  EXPECT_EQ(events, (std::vector<std::string>{"Buy hat A|Name of Hats19", "Equip hat A|Name of Hats19"}));

  // A coin price with too few coins opens the coins panel.
  screen->SetBall();
  screen->Right();
  // Balls have the default price of 100 coins and no hard-coin price, so 99 is one short.
  GuiManager::SetCoins(99);
  screen->Buy();
  EXPECT_EQ(coinsPanels, 1);
  EXPECT_FALSE(GuiManager::balls()[1]->unlock());
}

TEST_F(SelectionManagerTest, TheCardShowsPowerUpsByTheirIconAndTintsThePlateByStars) {
  struct Case {
    const char* description;
    int stars;
    const char* shown;  // the description label's text, or the amount's
    bool powerUp;
    engine::Color plate;  // after the item is shown
    bool light1, light2;
  };
  const engine::Color magenta{1, 0, 1, 1}, red{1, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  // A description with a factor, such as Notes x1.5, makes a power-up: the card puts just x1.5 in
  // the amount label beside the icon and hides the description. Other text is shown whole in the
  // description label.
  const Case cases[] = {
      {"Notes x1.5", 3, "x1.5", true, magenta, true, true},
      {"Score x2", 2, "x2", true, red, true, false},
      {"A plain ball.", 1, "A plain ball.", false, grey, false, false},
      // No stars: the plate and the lights stay as the previous card left them.
      {"Nothing", 0, "Nothing", false, grey, false, false},
  };
  // The names ball0 to ball3 keep the catalog in the order of the cases, so position i shows case
  // i.
  for (int i = 0; i < 4; ++i) {
    WriteItem("Balls", "ball" + std::to_string(i), i == 0,
              {{"itemDescription", cases[i].description}, {"starAmount", cases[i].stars}});
  }
  OpenScreen();
  Frames(1);
  // Opens the tab on the worn ball, so the first case is already on the card when the loop starts.
  screen->SetBall();
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.description);
    SelectionManager::SetCurrentBall(i);
    EXPECT_EQ(c.powerUp ? screen->amountPowerUp->text() : screen->descriptionLabel->text(), c.shown);
    EXPECT_EQ(screen->icon->gameObject().activeSelf(), c.powerUp);
    EXPECT_EQ(screen->amountPowerUp->gameObject().activeSelf(), c.powerUp);
    EXPECT_EQ(screen->descriptionLabel->gameObject().activeSelf(), !c.powerUp);
    // Stars light up from the left: with two, numbers 0 and 1 are on and number 2 is off.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(screen->stars[k]->activeSelf(), k < c.stars);
    EXPECT_EQ(plate->color(), c.plate);
    EXPECT_EQ(screen->light1->activeSelf(), c.light1);
    EXPECT_EQ(screen->light2->activeSelf(), c.light2);
  }
}

TEST_F(SelectionManagerTest, TheCameraGlidesBlendingTheAnglesNumberByNumber) {
  engine::GameObject& rig = Make("Rig");
  auto& cams = rig.AddComponent<CamPointsManager>();
  cams.cam = &Make("Camera").transform();
  cams.cam->SetEulerAngles({0, 350, 0});
  engine::Transform& point = Make("Point").transform();
  point.SetPosition({10, 0, 0});
  point.SetEulerAngles({0, 10, 0});
  cams.points = {&point};
  cams.speed = 10;  // a second for the trip
  Frames(1);
  cams.SetPointCam(0);
  Frames(30);
  // Half a second covers 5 of the 10 units. One frame is worth about 0.17 units and 5.7 degrees,
  // so the tolerances allow for a frame or so.
  EXPECT_NEAR(cams.cam->position().x, 5, 0.3f);
  // Half-way from 350 to 10 is 180: the long way round.
  EXPECT_NEAR(cams.cam->eulerAngles().y, 180, 6);
  // Seventy frames in all, beyond the one-second trip. The tight tolerances show that the camera
  // stops on the point and does not run past it.
  Frames(40);
  EXPECT_NEAR(cams.cam->position().x, 10, 1e-4);
  EXPECT_NEAR(cams.cam->eulerAngles().y, 10, 1e-2);
  // Already there: it arrives at once.
  cams.SetPointCam(&point);
  Frames(1);
  EXPECT_NEAR(cams.cam->position().x, 10, 1e-4);
}

}  // namespace
}  // namespace freekick
