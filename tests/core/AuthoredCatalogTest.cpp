#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/GuiManager.h"
#include "core/TempDataFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace freekick {
namespace {

// The catalog the game ships: what the other parts rely on being there.
class AuthoredCatalogTest : public TempDataFolder {
 protected:
  void SetUp() override {
    TempDataFolder::SetUp();
    GuiManager::UnloadLists();
  }
  void TearDown() override {
    GuiManager::UnloadLists();
    TempDataFolder::TearDown();
  }
};

template <class Items>
void ExpectWellFormed(const Items& items, size_t atLeast, std::set<std::string>& ids) {
  ASSERT_GE(items.size(), atLeast);
  int wornAtStart = 0;
  bool soldForCoins = false;
  bool soldForHardCoins = false;
  for (const auto& item : items) {
    SCOPED_TRACE(item->assetName);
    EXPECT_EQ(item->itemId, item->assetName);
    EXPECT_TRUE(ids.insert(item->itemId).second) << "item id used twice";
    EXPECT_FALSE(item->itemName.empty());
    EXPECT_FALSE(item->itemDescription.empty());
    // Every picture a record names is one the build generates; only the bare head wears no texture.
    EXPECT_TRUE(engine::Assets::Resolve(item->icon, {".png"}).has_value()) << item->icon;
    if (item->itemId != "hat01_none") {
      EXPECT_TRUE(engine::Assets::Resolve(item->skin, {".png"}).has_value()) << item->skin;
    }
    EXPECT_GE(item->starAmount, 1);
    EXPECT_LE(item->starAmount, 3);
    if (item->unlockedAtStart && item->selectedAtStart) {
      ++wornAtStart;
    } else {
      // Everything not given away at start can be bought.
      EXPECT_TRUE(item->priceInSC > 0 || item->priceInHC > 0);
    }
    soldForCoins = soldForCoins || (item->priceInHC == 0 && item->priceInSC > 0);
    soldForHardCoins = soldForHardCoins || item->priceInHC > 0;
  }
  EXPECT_EQ(wornAtStart, 1) << "exactly one item of the kind is owned and worn at start";
  EXPECT_TRUE(soldForCoins);
  EXPECT_TRUE(soldForHardCoins);
}

// The selection screen shows the text after "Score " or "Notes " as the power-up and hides the rest,
// so a power-up item says only that, and a plain item never uses the markers.
void ExpectMarker(const ItemInfo& item, float factor, const char* marker) {
  SCOPED_TRACE(item.assetName);
  const bool plain = item.itemDescription.find("Score") == std::string::npos &&
                     item.itemDescription.find("Notes") == std::string::npos;
  if (factor > 1.0f) {
    EXPECT_EQ(item.itemDescription.rfind(marker, 0), 0u) << item.itemDescription;
  } else {
    EXPECT_TRUE(plain) << item.itemDescription;
  }
}

TEST_F(AuthoredCatalogTest, EveryKindLoadsWithOneItemWornAndEverythingElseForSale) {
  engine::LogCapture log;
  std::set<std::string> ids;
  ExpectWellFormed(GuiManager::balls(), 8, ids);
  ExpectWellFormed(GuiManager::boots(), 8, ids);
  ExpectWellFormed(GuiManager::equipations(), 8, ids);
  ExpectWellFormed(GuiManager::skins(), 3, ids);
  ExpectWellFormed(GuiManager::hats(), 6, ids);
  ExpectWellFormed(GuiManager::shorts(), 6, ids);
  EXPECT_FALSE(log.Contains("field", engine::LogLevel::Warning)) << "a record has a field of the wrong type";

  // A fresh install wears one item of each kind, so dressing the player never meets "nothing worn".
  EXPECT_NE(BallInfo::GetSelected(), nullptr);
  EXPECT_NE(BootInfo::GetSelected(), nullptr);
  EXPECT_NE(EquipationInfo::GetSelected(), nullptr);
  EXPECT_NE(SkinInfo::GetSelected(), nullptr);
  EXPECT_NE(HatInfo::GetSelected(), nullptr);
  EXPECT_NE(ShortsInfo::GetSelected(), nullptr);
}

TEST_F(AuthoredCatalogTest, BallsCoverEveryRankEffectAndScoreFactor) {
  std::map<int, int> ranks;
  std::set<BallInfo::Effects> effects;
  std::set<float> factors;
  int overShoot = 0;
  for (const auto& ball : GuiManager::balls()) {
    ++ranks[ball->starAmount];
    effects.insert(ball->fx);
    factors.insert(ball->scoreFactor);
    overShoot += ball->overShoot ? 1 : 0;
    ExpectMarker(*ball, ball->scoreFactor, "Score ");
  }
  // The mini roulette draws from each rank's pool.
  for (int rank : {1, 2, 3}) EXPECT_GE(ranks[rank], 2) << "rank " << rank;
  EXPECT_EQ(effects.size(), 6u);
  for (float f : {1.25f, 1.5f, 2.0f}) EXPECT_TRUE(factors.count(f)) << f;
  EXPECT_GE(overShoot, 1);
}

TEST_F(AuthoredCatalogTest, BootsCoverEveryRankAndCarryCoinFactorsAndOneSteeringPair) {
  std::set<int> ranks;
  std::set<int> models;
  int overShoot = 0;
  int withFactor = 0;
  for (const auto& boots : GuiManager::boots()) {
    ranks.insert(boots->starAmount);
    models.insert(boots->index);
    overShoot += boots->overShoot ? 1 : 0;
    withFactor += boots->coinsFactor > 1.0f ? 1 : 0;
    ExpectMarker(*boots, boots->coinsFactor, "Notes ");
  }
  EXPECT_EQ(ranks, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(models.size(), GuiManager::boots().size());
  EXPECT_EQ(overShoot, 1);
  EXPECT_GE(withFactor, 3);
}

TEST_F(AuthoredCatalogTest, OutfitsCoverTheBodyVariantsAndSkinTones) {
  std::set<int> variants;
  for (const auto& shirt : GuiManager::equipations()) variants.insert(shirt->subSkinIndex);
  EXPECT_GE(variants.size(), 2u);
  std::set<SkinInfo::skins> tones;
  for (const auto& skin : GuiManager::skins()) tones.insert(skin->skinColor);
  EXPECT_EQ(tones, (std::set<SkinInfo::skins>{SkinInfo::skins::white, SkinInfo::skins::black,
                                              SkinInfo::skins::brown}));
}

// Two items of a kind that pick the same model part and texture would look the same on the kicker.
template <class Items, class Key>
void ExpectEachLooksDifferent(const Items& items, Key key) {
  std::set<decltype(key(*items.front()))> looks;
  for (const auto& item : items) {
    SCOPED_TRACE(item->itemId);
    EXPECT_TRUE(looks.insert(key(*item)).second) << "looks like another item of its kind";
  }
}

TEST_F(AuthoredCatalogTest, EveryItemLooksDifferentOnTheKicker) {
  ExpectEachLooksDifferent(GuiManager::balls(), [](const BallInfo& b) {
    return std::pair{b.skin, static_cast<int>(b.fx)};
  });
  ExpectEachLooksDifferent(GuiManager::boots(), [](const BootInfo& b) { return std::pair{b.index, b.skin}; });
  ExpectEachLooksDifferent(GuiManager::equipations(), [](const EquipationInfo& e) {
    return std::pair{e.index, e.skin};
  });
  ExpectEachLooksDifferent(GuiManager::skins(), [](const SkinInfo& s) { return std::pair{s.index, s.skin}; });
  ExpectEachLooksDifferent(GuiManager::hats(), [](const HatInfo& h) { return std::pair{h.index, h.skin}; });
  ExpectEachLooksDifferent(GuiManager::shorts(), [](const ShortsInfo& s) {
    return std::pair{s.index, s.skin};
  });
  // The three tone families each have a skin.
  std::set<SkinInfo::skins> families;
  for (const auto& skin : GuiManager::skins()) families.insert(skin->skinColor);
  EXPECT_EQ(families.size(), 3u);
  // The shirts use every body variant: short sleeves, long sleeves, sleeveless.
  std::set<int> variants;
  for (const auto& shirt : GuiManager::equipations()) variants.insert(shirt->subSkinIndex);
  EXPECT_EQ(variants, (std::set<int>{0, 1, 2}));
}

TEST_F(AuthoredCatalogTest, BallsAndBootsComeInEveryStarCount) {
  std::map<int, int> balls, boots;
  for (const auto& ball : GuiManager::balls()) ++balls[ball->starAmount];
  for (const auto& item : GuiManager::boots()) ++boots[item->starAmount];
  for (int stars = 1; stars <= 3; ++stars) {
    EXPECT_GE(balls[stars], 1) << stars << " stars";
    EXPECT_GE(boots[stars], 1) << stars << " stars";
  }
}

}  // namespace
}  // namespace freekick
