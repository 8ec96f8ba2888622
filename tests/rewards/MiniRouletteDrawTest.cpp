#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/ItemInfo.h"
#include "engine/core/Random.h"
#include "rewards/PrizeInfo.h"

namespace freekick {
namespace {

// A small catalog: `counts[s - 1]` items of s stars, plus one of a star count the draw leaves out.
class MiniRouletteDrawTest : public ::testing::Test {
 protected:
  std::vector<ItemInfo*> Catalog(std::array<int, 3> counts) {
    std::vector<ItemInfo*> out;
    for (int stars : {1, 2, 3, 4}) {
      const int count = stars == 4 ? 1 : counts[stars - 1];
      for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<ItemInfo>();
        item->itemId = "s" + std::to_string(stars) + "_" + std::to_string(i);
        item->starAmount = stars;
        out.push_back(item.get());
        items_.push_back(std::move(item));
      }
    }
    return out;
  }
  static std::array<int, 4> Mix(const std::vector<ItemInfo*>& list) {
    std::array<int, 4> mix{};
    for (const ItemInfo* item : list) ++mix[item->starAmount - 1];
    return mix;
  }

 private:
  std::vector<std::unique_ptr<ItemInfo>> items_;
};

// Always twelve: nine of one star, two of two, one of three, in shuffled order; items repeat.
TEST_F(MiniRouletteDrawTest, TwelveInTheNineTwoOneMix) {
  const std::vector<ItemInfo*> catalog = Catalog({3, 2, 2});
  bool threeStarMoves = false;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<ItemInfo*> list = PrizeInfo::DrawMiniRoulette(catalog);
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(Mix(list), (std::array<int, 4>{9, 2, 1, 0}));
    threeStarMoves = threeStarMoves || list.back()->starAmount != 3;
  }
  EXPECT_TRUE(threeStarMoves) << "the draw order is shuffled";
}

// A star count the catalog lacks borrows from the nearest one it has; nothing of 1 to 3 stars, nothing.
TEST_F(MiniRouletteDrawTest, MissingStarCountsBorrowFromTheNearest) {
  struct Case {
    std::array<int, 3> counts;
    std::array<int, 4> mix;
  };
  for (const Case& c : {Case{{2, 1, 0}, {9, 3, 0, 0}}, Case{{0, 1, 1}, {0, 11, 1, 0}},
                        Case{{1, 0, 1}, {11, 0, 1, 0}}, Case{{0, 0, 2}, {0, 0, 12, 0}}}) {
    EXPECT_EQ(Mix(PrizeInfo::DrawMiniRoulette(Catalog(c.counts))), c.mix);
  }
  EXPECT_TRUE(PrizeInfo::DrawMiniRoulette(Catalog({0, 0, 0})).empty());
}

// One swap per position with a position drawn from the whole list: over three elements the six orders
// come 4, 5, 5, 5, 4, 4 times in 27 (a shuffle over a shrinking range would make them all 1 in 6).
TEST(ShuffleTest, SwapsEachPositionWithAnyPosition) {
  engine::Random::InitState(7);
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 54000;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<int> list{0, 1, 2};
    PrizeInfo::Shuffle(list);
    ++seen[list];
  }
  ASSERT_EQ(seen.size(), 6u);
  const std::map<std::vector<int>, double> expected{{{0, 1, 2}, 4}, {{0, 2, 1}, 5}, {{1, 0, 2}, 5},
                                                    {{1, 2, 0}, 5}, {{2, 0, 1}, 4}, {{2, 1, 0}, 4}};
  for (const auto& [order, in27] : expected) {
    EXPECT_NEAR(seen[order] / static_cast<double>(kRuns), in27 / 27, 0.006);
  }
}

}  // namespace
}  // namespace freekick
