/*
 * Feeds the advert card, the banner and the two list screens with hand-made views and taps on
 * them, with no SDK behind. Each screen asks its source function for a view: an empty optional
 * hides it, and a changed view shows after a step. Taps come back through callbacks that here just
 * count, so a screen stays open until the test itself takes the view away. Rectangles are in
 * pixels of a 540 by 960 screen, with y measured from the bottom.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/sdkscreens/AchievementsScreen.h"
#include "engine/sdkscreens/AdCardScreen.h"
#include "engine/sdkscreens/BannerStrip.h"
#include "engine/sdkscreens/LeaderboardScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

Vector2 Centre(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

class SdkScreensTest : public test::UiFixture {
 protected:
  // A game button under everything, covering the whole screen.
  int& GameButtonUnderneath() {
    GameObject& canvas = MakeCanvas("GameCanvas");
    GameObject& b = Make("GameButton", &canvas);
    RectTransform& rt = RectTransform::Of(b);
    // Anchors at opposite corners with no extra size stretch the button over the whole canvas.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    b.AddComponent<Image>();
    Button& button = b.AddComponent<Button>();
    button.onClick.Add(&button, [this] { ++gameClicks; });
    // Handed out by reference so the caller sees later taps; a copied count would stay at its old
    // value.
    return gameClicks;
  }
  int gameClicks = 0;
};

TEST_F(SdkScreensTest, AdCardSkipsWhileAllowedClosesOncePlayedAndKeepsTapsFromTheGame) {
  const int& game = GameButtonUnderneath();
  std::optional<AdCardView> view;
  int skips = 0, closes = 0;
  auto& card = Make("Card").AddComponent<AdCardScreen>();
  card.source = [&] { return view; };
  card.onSkip = [&] { ++skips; };
  card.onClose = [&] { ++closes; };

  Step();
  EXPECT_FALSE(card.showing());
  Tap({270, 480});
  EXPECT_EQ(game, 1) << "no card: the game takes the tap";

  // Neither skippable nor finished. The same button does nothing now, skips once canSkip is set
  // and closes once finished is set.
  view = AdCardView{"Demo", "interstitial", false, 5, 4, false, false};
  Step();
  ASSERT_TRUE(card.showing());
  const Rect button = card.buttonRect();
  EXPECT_GT(button.width, 100);
  Tap(Centre(button));
  EXPECT_EQ(skips + closes, 0) << "skipping is not allowed yet";
  view->canSkip = true;
  Tap({8, 480});
  EXPECT_EQ(skips, 0) << "beside the card";
  EXPECT_EQ(game, 1) << "the backdrop keeps the tap from the game";
  Tap(Centre(button));
  EXPECT_EQ(skips, 1);

  view->canSkip = false;
  view->finished = true;
  view->secondsLeft = 0;
  Tap(Centre(button));
  Tap(Centre(card.badgeRect()));
  // One from the button and one from the badge; the card is still up because nothing has emptied
  // the view.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(skips, 1);
  view.reset();
  Step();
  EXPECT_FALSE(card.showing());
}

TEST_F(SdkScreensTest, BannerSitsOnItsEdgeAtItsSizeAndReportsTaps) {
  std::optional<BannerView> view = BannerView{"Demo", false, true};
  int clicks = 0;
  auto& banner = Make("Banner").AddComponent<BannerStrip>();
  banner.source = [&] { return view; };
  banner.onClick = [&] { ++clicks; };
  Step();
  const float unit = BannerStrip::kUnit * 0.5f;  // pixels: the screen is half the reference
  Rect r = banner.rect();
  EXPECT_NEAR(r.y, 0, 1e-3f);
  EXPECT_NEAR(r.width, 540, 1e-3f);
  EXPECT_NEAR(r.height, 50 * unit, 1e-3f);
  Tap(Centre(r));
  Tap({270, 500});
  EXPECT_EQ(clicks, 1);

  view = BannerView{"Demo", true, false};
  Step();
  r = banner.rect();
  EXPECT_NEAR(r.y + r.height, 960, 1e-3f);
  EXPECT_NEAR(r.width, 320 * unit, 1e-3f);
  // Narrower than the screen, so it is centred: half of what is left of the 540 pixels lies on
  // each side.
  EXPECT_NEAR(r.x, (540 - r.width) / 2, 1e-3f);

  view.reset();
  Step();
  EXPECT_FALSE(banner.showing());
  Tap(Centre(r));
  EXPECT_EQ(clicks, 1) << "a hidden banner takes no taps";
}

TEST_F(SdkScreensTest, ListsShowTheirRowsScrollWithinTheirEndsAndCloseByButtonOrBack) {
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
  Step(2);
  ASSERT_TRUE(screen.showing());
  EXPECT_EQ(screen.rowCount(), 12);
  ScrollRect& scroll = screen.scrollRect();
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-3f) << "opens at the top";

  // A long drag up and release: the list ends at its bottom and no further.
  const Vector2 start = Centre(screen.listRect());
  Input::FeedPointer(true, start);
  Step();
  for (int i = 1; i <= 10; ++i) {
    // Ten moves of 200 pixels, one a frame, end at 2000, where the release happens, so letting go
    // adds no movement.
    Input::FeedPointer(true, start + Vector2{0, 200.0f * static_cast<float>(i)});
    Step();
  }
  Input::FeedPointer(false, start + Vector2{0, 2000});
  // Gives the list time to settle at its end; 0 is the bottom and 1 the top.
  Step(120);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-2f);
  EXPECT_EQ(closes, 0) << "a drag is not a tap";

  achievements.rows.resize(3);
  Step();
  EXPECT_EQ(screen.rowCount(), 3);
  Tap(Centre(screen.closeRect()));
  EXPECT_EQ(closes, 1);
  Input::FeedKey(KeyCode::Escape);
  Step();
  // The first close left the screen up, since open is still true, so the key finds it there and is
  // counted too.
  EXPECT_EQ(closes, 2);
  open = false;
  Step();
  EXPECT_FALSE(screen.showing());
}

TEST_F(SdkScreensTest, AnEmptyLeaderboardStillShowsItsBoard) {
  auto& screen = Make("Board").AddComponent<LeaderboardScreen>();
  // A view without rows is not the same as no view: the screen has to open with zero rows.
  screen.source = [] { return std::optional<LeaderboardView>(LeaderboardView{"rank", {}}); };
  Step();
  EXPECT_TRUE(screen.showing());
  EXPECT_EQ(screen.rowCount(), 0);
}

}  // namespace
}  // namespace engine
