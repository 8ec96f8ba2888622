#include <gtest/gtest.h>

#include "engine/TestWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/sdkscreens/AchievementsScreen.h"
#include "engine/sdkscreens/AdCardScreen.h"
#include "engine/sdkscreens/BannerStrip.h"
#include "engine/sdkscreens/LeaderboardScreen.h"

namespace engine {
namespace {

Vector2 Centre(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

class SdkScreensTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    Input::Reset();
  }
  void TearDown() override { Input::Reset(); }
  void Step() {
    Input::BeginFrame();
    world.Step(kFrame);
  }
  // Press at `down`, release at `up`, a frame each, and one more frame.
  void Tap(Vector2 down, Vector2 up) {
    Input::FeedPointer(true, down);
    Input::FeedPointer(false, up);
    for (int i = 0; i < 3; ++i) Step();
  }
  void Tap(Vector2 at) { Tap(at, at); }
};

TEST_F(SdkScreensTest, AdCardButtonSkipsWhileAllowedClosesOncePlayedAndIgnoresTapsBesideIt) {
  std::optional<AdCardView> view;
  int skips = 0, closes = 0;
  auto& card = Make("Card").AddComponent<AdCardScreen>();
  card.source = [&] { return view; };
  card.onSkip = [&] { ++skips; };
  card.onClose = [&] { ++closes; };
  const AdCardScreen::Layout l = AdCardScreen::LayoutFor(540, 960);

  Step();
  EXPECT_FALSE(card.showing());
  EXPECT_TRUE(DrawList2D::Frame().quads().empty());

  view = AdCardView{"Demo", "interstitial", false, 5, 4, false, false};
  Tap(Centre(l.button));
  EXPECT_TRUE(card.showing());
  EXPECT_FALSE(DrawList2D::Frame().quads().empty());
  EXPECT_EQ(skips + closes, 0) << "skip not allowed yet";

  view->canSkip = true;
  Tap({l.button.x - 5, l.button.y + 5});
  EXPECT_EQ(skips, 0) << "beside the button";
  Tap(Centre(l.button));
  EXPECT_EQ(skips, 1);

  view->canSkip = false;
  view->finished = true;
  view->secondsLeft = 0;
  Tap(Centre(l.button));
  Tap(Centre(l.badge));
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(skips, 1);
}

TEST_F(SdkScreensTest, BannerSitsOnItsEdgeAtItsSizeAndReportsTaps) {
  const float k = 0.5f;  // 540 x 960 against the 1080 x 1920 reference
  const float unit = 1080.0f / 320.0f * k;
  const Rect bottom = BannerStrip::RectFor({"Demo", false, true}, 540, 960);
  EXPECT_EQ(bottom.y, 0);
  EXPECT_EQ(bottom.width, 540);
  EXPECT_NEAR(bottom.height, 50 * unit, 1e-3f);
  const Rect top = BannerStrip::RectFor({"Demo", true, false}, 540, 960);
  EXPECT_NEAR(top.y + top.height, 960, 1e-3f);
  EXPECT_NEAR(top.width, 320 * unit, 1e-3f);
  EXPECT_NEAR(top.x, (540 - top.width) / 2, 1e-3f);

  std::optional<BannerView> view = BannerView{};
  int clicks = 0;
  auto& banner = Make("Banner").AddComponent<BannerStrip>();
  banner.source = [&] { return view; };
  banner.onClick = [&] { ++clicks; };
  Tap(Centre(bottom));
  Tap({270, 500});
  EXPECT_EQ(clicks, 1);
  view.reset();
  Tap(Centre(bottom));
  EXPECT_EQ(clicks, 1) << "a hidden banner takes no taps";
  EXPECT_FALSE(banner.showing());
}

TEST_F(SdkScreensTest, ListsScrollByDragWithinTheirEndsAndCloseByButtonOrBack) {
  AchievementsView achievements;
  for (int i = 0; i < 12; ++i) achievements.rows.push_back({"stage" + std::to_string(i), i * 10.0, i > 9});
  bool open = true;
  int closes = 0;
  auto& screen = Make("Achievements").AddComponent<AchievementsScreen>();
  screen.source = [&]() -> std::optional<AchievementsView> {
    if (!open) return std::nullopt;
    return achievements;
  };
  screen.onClose = [&] { ++closes; };
  const ListScreen::Layout l = ListScreen::LayoutFor(540, 960);
  Step();
  ASSERT_TRUE(screen.showing());
  EXPECT_NEAR(screen.maxScroll(), 12 * l.rowHeight - l.list.height, 1e-3f);
  // Rows outside the list are cut off at its edges.
  for (const Quad2D& q : DrawList2D::Frame().quads()) {
    if (q.min.y < l.list.y + l.list.height && q.max.y > l.list.y && q.min.x >= l.list.x && !q.clipped) {
      ADD_FAILURE() << "an unclipped quad inside the list";
      break;
    }
  }

  const Vector2 start = Centre(l.list);
  auto drag = [&](float dy) {
    Input::FeedPointer(true, start);
    Step();
    Input::FeedPointer(true, {start.x, start.y + dy});
    Step();
    Input::FeedPointer(false, {start.x, start.y + dy});
    Step();
  };
  drag(100);
  EXPECT_NEAR(screen.scroll(), 100, 1e-3f);
  drag(5000);
  EXPECT_NEAR(screen.scroll(), screen.maxScroll(), 1e-3f);
  drag(-10000);
  EXPECT_EQ(screen.scroll(), 0);
  EXPECT_EQ(closes, 0) << "drags are not taps";

  Tap(Centre(l.close));
  EXPECT_EQ(closes, 1);
  Input::FeedKey(KeyCode::Escape);
  Step();
  EXPECT_EQ(closes, 2);
  open = false;
  Step();
  EXPECT_FALSE(screen.showing());
}

TEST_F(SdkScreensTest, LeaderboardShowsItsBoardWithNothingYetWhenEmpty) {
  auto& screen = Make("Board").AddComponent<LeaderboardScreen>();
  screen.source = [] { return std::optional<LeaderboardView>(LeaderboardView{"rank", {}}); };
  Step();
  EXPECT_TRUE(screen.showing());
  EXPECT_EQ(screen.maxScroll(), 0);
  EXPECT_FALSE(DrawList2D::Frame().quads().empty());
}

}  // namespace
}  // namespace engine
