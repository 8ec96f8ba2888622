/*
 * Checks how catalog items become visible: outfits on the kicker and on randomly dressed figures,
 * the ball's effect, the boots on the showcase wheel and a random material. The dressing tests
 * write their items to the catalog, give a setter lists of numbered part objects and read back
 * which parts are active. A setter learns what to show from the worn item or from a browsing event
 * of SelectionManager, and the event takes effect at once. Where a component acts on activation,
 * its object is kept inactive, or is switched off and on, so that its lists are filled by the time
 * it runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GuiManager.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "shop/FxParticleSetter.h"
#include "shop/RandomSkin.h"
#include "shop/SelectionManager.h"
#include "shop/ShopFixture.h"
#include "shop/ShowcaseSetter.h"
#include "shop/SoccerCPUSetter.h"
#include "shop/SoccerPlayerSetter.h"

namespace freekick {
namespace {

// A part's position in its list is the model index that an item's record refers to, so an index
// written to the catalog can be compared directly with what Shown returns.
class DressingTest : public ShopFixture {
 protected:
  // The parts start active. A setter that has not run yet therefore shows up as all of them
  // visible, not as none.
  std::vector<engine::GameObject*> Parts(const std::string& name, int count) {
    std::vector<engine::GameObject*> parts;
    for (int i = 0; i < count; ++i) parts.push_back(&Make(name + std::to_string(i)));
    return parts;
  }
  // Gives the active positions in ascending order. An empty result means nothing of that kind is
  // worn, and more than one entry means the setter has not sorted the list out.
  static std::vector<int> Shown(const std::vector<engine::GameObject*>& parts) {
    std::vector<int> shown;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  // With three parts in each list, indexes 0 to 2 have a model and a higher one has none.
  void Dress(OutfitSetter& setter) {
    setter.playerSkins = Parts("Body", 3);
    setter.playerSubSkinsWhite = Parts("White", 3);
    setter.playerSubSkinsBlack = Parts("Black", 3);
    setter.playerSubSkinsBrown = Parts("Brown", 3);
    setter.playerTShirts = Parts("Shirt", 3);
    setter.playerShorts = Parts("Shorts", 3);
    setter.playerBoots = Parts("Boots", 3);
    setter.playerHats = Parts("Hat", 3);
  }
};

TEST_F(DressingTest, TheShirtChoosesTheBodyVariantInTheSkinsToneFamily) {
  // The two worn records work together: the shirt gives its own model, 2, and the body variant, 1,
  // while the skin's tone decides which of the three variant lists that 1 is looked up in.
  WriteItem("Equipations", "shirt0", true, {{"index", 2}, {"subSkinIndex", 1}});
  WriteItem("Skins", "skin0", true, {{"index", 1}, {"skinColor", "brown"}});
  // Not worn. It is there to be browsed as skin 1 at the end, with another body and another tone.
  WriteItem("Skins", "skin1", false, {{"index", 0}, {"skinColor", "black"}});
  WriteItem("Boots", "boots0", true, {{"index", 7}});  // no such model
  WriteItem("Hats", "hat0", true, {{"index", 0}});
  WriteItem("Shorts", "shorts0", true, {{"index", 2}});
  auto& kicker = Make("Kicker").AddComponent<SoccerPlayerSetter>();
  Dress(kicker);
  // A body shown before any shirt leaves the variants as they are.
  kicker.SetPlayerSkin(1);
  // The argument is the item's position in the catalog, not a model index: skin 1 has index 0, so
  // body 0 appears.
  EXPECT_EQ(Shown(kicker.playerSkins), std::vector<int>{0});
  EXPECT_EQ(Shown(kicker.playerSubSkinsBrown).size(), 3u);
  // The worn outfit goes on while these frames run, and the worn skin0 then replaces the previewed
  // body 0 with body 1.
  Frames(20);
  EXPECT_EQ(Shown(kicker.playerTShirts), std::vector<int>{2});
  EXPECT_EQ(Shown(kicker.playerSkins), std::vector<int>{1});
  EXPECT_EQ(Shown(kicker.playerSubSkinsBrown), std::vector<int>{1});
  EXPECT_TRUE(Shown(kicker.playerSubSkinsWhite).empty());
  EXPECT_TRUE(Shown(kicker.playerSubSkinsBlack).empty());
  // Index 7 is outside the list, so all boots are hidden and none is left over from the start.
  EXPECT_TRUE(Shown(kicker.playerBoots).empty());
  EXPECT_EQ(Shown(kicker.playerShorts), std::vector<int>{2});
  // Browsing a skin previews it at once, variant included.
  SelectionManager::OnChangeSkin.Raise(1);
  // Skin 1 is black with body 0. The shirt has not changed, so the variant is still number 1 but
  // now comes from the black list, and the brown one goes dark.
  EXPECT_EQ(Shown(kicker.playerSkins), std::vector<int>{0});
  EXPECT_EQ(Shown(kicker.playerSubSkinsBlack), std::vector<int>{1});
  EXPECT_TRUE(Shown(kicker.playerSubSkinsBrown).empty());
}

TEST_F(DressingTest, ARandomFigureWearsSomethingOfEveryKindFromTheWholeCatalog) {
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json model = {{"index", i}};
    // Just the first item of each kind is written as worn. Seeing all three shirts below shows
    // that the figures draw from the rest too.
    for (const char* folder : {"Equipations", "Skins", "Boots", "Hats", "Shorts"}) {
      WriteItem(folder, std::string(folder) + std::to_string(i), i == 0, model);
    }
  }
  std::set<int> shirts;
  // If the three shirts are equally likely, thirty figures miss one of them about once in 60,000
  // runs.
  for (int n = 0; n < 30; ++n) {
    engine::GameObject& figure = Make("Figure");
    // The setter dresses its figure on activation, so the figure stays inactive until Dress has
    // filled the lists.
    figure.SetActive(false);
    auto& cpu = figure.AddComponent<SoccerCPUSetter>();
    Dress(cpu);
    figure.SetActive(true);
    for (const auto* list :
         {&cpu.playerTShirts, &cpu.playerSkins, &cpu.playerBoots, &cpu.playerHats, &cpu.playerShorts}) {
      EXPECT_EQ(Shown(*list).size(), 1u);
    }
    shirts.insert(Shown(cpu.playerTShirts).front());
  }
  EXPECT_EQ(shirts.size(), 3u);
}

// Dressing draws from the looks' sequence: the play's draws after a seed come out the same however many
// figures were dressed in between.
TEST_F(DressingTest, DressingFiguresAtRandomLeavesThePlaysRandomSequenceAlone) {
  WriteItem("Equipations", "shirt0", true, {{"index", 0}});
  WriteItem("Equipations", "shirt1", false, {{"index", 1}});
  // Eight draws from about a million values, so two different stretches of the sequence would
  // hardly match by chance.
  const auto draws = [] {
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(engine::Random::Range(0, 1 << 20));
    return values;
  };
  engine::Random::InitState(7);
  const std::vector<int> undressed = draws();
  // The same seed puts the sequence back at its start. A single draw taken from it by the dressing
  // below would shift the values compared at the end.
  engine::Random::InitState(7);
  for (int n = 0; n < 5; ++n) {
    engine::GameObject& figure = Make("Figure");
    figure.SetActive(false);
    Dress(figure.AddComponent<SoccerCPUSetter>());
    figure.SetActive(true);
  }
  EXPECT_EQ(draws(), undressed);
}

TEST_F(DressingTest, TheBallEffectFollowsTheBrowsedBallAtOnceAndTheWornOneLater) {
  WriteItem("Balls", "ball0", true, {{"fx", "fire"}});
  WriteItem("Balls", "ball1", false, {{"fx", "gamma"}});
  engine::GameObject& ball = Make("Ball");
  auto& fx = ball.AddComponent<FxParticleSetter>();
  fx.fxs = Parts("Fx", 6);
  // The list was filled after the setter had been added to an active object. Switching the ball
  // off and on makes the setter apply the worn ball to it.
  ball.SetActive(false);
  ball.SetActive(true);
  // The effect's name selects a position in the list: fire is 1 here, and gamma is 5 below.
  EXPECT_EQ(Shown(fx.fxs), std::vector<int>{1});
  SelectionManager::OnChangeBall.Raise(1);
  EXPECT_EQ(Shown(fx.fxs), std::vector<int>{5});
  // There is no ball 9. The effect is switched off, and the previous ball's does not stay on.
  SelectionManager::OnChangeBall.Raise(9);
  EXPECT_TRUE(Shown(fx.fxs).empty());
  // Wearing a ball does not raise the browsing event, so the effect lags: still nothing after 10
  // frames, and the new one by 20.
  GuiManager::balls()[1]->SelectItem();
  Frames(10);
  EXPECT_TRUE(Shown(fx.fxs).empty());
  Frames(10);
  EXPECT_EQ(Shown(fx.fxs), std::vector<int>{5});
}

class ShowcaseTest : public ShopFixture {
 protected:
  // The tests here ask for no textures and add their own, because Slots can tell textures apart
  // only if they differ.
  ShowcaseSetter& Wheel(int slots, int textures) {
    engine::GameObject& go = Make("Showcase");
    auto& wheel = go.AddComponent<ShowcaseSetter>();
    wheel.axis = &Make("Axis").transform();
    for (int s = 0; s < slots; ++s) wheel.bootMats.push_back(engine::Material::Lit());
    for (int t = 0; t < textures; ++t) wheel.bootSkins.push_back(engine::Texture::White());
    return wheel;
  }
  // The texture index each slot shows.
  static std::vector<int> Slots(const ShowcaseSetter& wheel) {
    std::vector<int> shown;
    for (const auto& mat : wheel.bootMats) {
      // Stays -1 for a slot that shows none of the wheel's textures.
      int index = -1;
      for (size_t t = 0; t < wheel.bootSkins.size(); ++t) {
        if (mat->mainTexture() == wheel.bootSkins[t]) index = static_cast<int>(t);
      }
      shown.push_back(index);
    }
    return shown;
  }
};

TEST_F(ShowcaseTest, SlotsShowTheWindowOfBootsAtTheWheelsPosition) {
  // Distinct textures so a slot's texture tells its index.
  ShowcaseSetter& wheel = Wheel(9, 0);
  for (int t = 0; t < 9; ++t) wheel.bootSkins.push_back(engine::Texture::FromPixels(1, 1, {0, 0, 0, 255}));
  wheel.SetSkin(0);
  EXPECT_EQ(Slots(wheel), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_NEAR(wheel.axis->localEulerAngles().z, 0, 1e-3);
  // Nine textures have indexes 0 to 8, so position 9 is a full turn and comes back to the first.
  wheel.SetSkin(9);
  EXPECT_EQ(wheel.currentMat(), 0);
  EXPECT_EQ(wheel.currentIndex(), 0);
}

TEST_F(ShowcaseTest, TurningLeftFromTheStartEndsOnTheLastTexture) {
  ShowcaseSetter& wheel = Wheel(9, 0);
  for (int t = 0; t < 12; ++t) wheel.bootSkins.push_back(engine::Texture::FromPixels(1, 1, {0, 0, 0, 255}));
  wheel.speed = 40;  // a step takes a second
  Frames(1);
  wheel.SetSkin(0);
  wheel.Left();
  Frames(30);
  // Half of a 40 degree step back from 0 is -20, which reads as 340.
  EXPECT_NEAR(wheel.axis->localEulerAngles().z, 340, 2);
  Frames(40);
  // The wheel snaps to position 11 (440 degrees), slot 11 - 9 = 2.
  EXPECT_EQ(wheel.currentIndex(), 11);
  EXPECT_EQ(wheel.currentMat(), 2);
  // 440 degrees less a full turn is 80, which is also slot 2 times 40.
  EXPECT_NEAR(wheel.axis->localEulerAngles().z, 80, 1e-2);
  // The window's edge is slot 6: up to it the slots show textures 9 on, wrapping past 11; beyond it
  // they show their own.
  EXPECT_EQ(Slots(wheel), (std::vector<int>{9, 10, 11, 0, 1, 2, 3, 7, 8}));
}

TEST_F(ShowcaseTest, ARandomSkinPicksOneOfItsMaterials) {
  std::set<const engine::Material*> picked;
  const auto a = engine::Material::Lit(), b = engine::Material::Lit();
  // With two equally likely materials, twenty figures all get the same one about twice in a
  // million runs.
  for (int n = 0; n < 20; ++n) {
    engine::GameObject& figure = Make("Figure");
    figure.SetActive(false);
    auto& renderer = figure.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box({1, 1, 1}),
                                                               engine::Material::Unlit());
    figure.AddComponent<RandomSkin>().materials = {a, b};
    figure.SetActive(true);
    picked.insert(renderer.material().get());
  }
  // Equal sets mean that both materials were drawn and that no figure kept the unlit one its
  // renderer was built with.
  EXPECT_EQ(picked, (std::set<const engine::Material*>{a.get(), b.get()}));
}

}  // namespace
}  // namespace freekick
