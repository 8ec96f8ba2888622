#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace engine::test {
namespace {

// A vertical list: a 400x400 unit viewport (200x200 pixels at (170, 380)) with a mask, and a content
// 1200 units tall hanging from the viewport's top, so 800 units of it are hidden below at the start.
class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest()
      : canvas(MakeCanvas()),
        view(MakeElement("Viewport", canvas, {0.5f, 0.5f}, {400, 400})),
        content(world.CreateGameObject("Content", &view.transform())) {
    view.AddComponent<Image>();
    view.AddComponent<Mask>();
    RectTransform& rt = RectTransform::Of(content);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 1200});
    scroll = &view.AddComponent<ScrollRect>();
    scroll->SetContent(&rt);
    scroll->SetHorizontal(false);
    item = &MakeButton("Item", content, {300, 100}, {0, -20});
    RectTransform& itemRt = RectTransform::Of(item->gameObject());
    itemRt.SetAnchors({0.5f, 1}, {0.5f, 1});
    itemRt.SetPivot({0.5f, 1});
    itemRt.SetAnchoredPosition({0, -20});  // (195, 520)-(345, 570)
    item->onClick.Add(item, [this] { ++clicks; });
    MakeElement("Last", content, {0.5f, 0}, {300, 100}, {0, 50}).AddComponent<Image>().SetColor({0, 1, 0, 1});
    Step();
  }

  float y() { return RectTransform::Of(content).anchoredPosition().y; }
  void Press(Vector2 p) {
    Input::FeedPointer(true, p);
    Step();
  }
  void Release(Vector2 p) {
    Input::FeedPointer(false, p);
    Step();
  }

  GameObject& canvas;
  GameObject& view;
  GameObject& content;
  ScrollRect* scroll = nullptr;
  Button* item = nullptr;
  int clicks = 0;
};

TEST_F(ScrollRectTest, NormalisedPositionReadsAndMovesTheContent) {
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f) << "the content's top meets the viewport's";
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(y(), 800, 1e-3f);
  scroll->SetNormalizedPosition({0, 0.25f});
  EXPECT_NEAR(y(), 600, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f) << "as wide as the view: nothing to scroll";
}

TEST_F(ScrollRectTest, ADragMovesTheContentAndInertiaCarriesItOn) {
  std::vector<float> reported;
  auto moved = scroll->onValueChanged.Add([&](Vector2 p) { reported.push_back(p.y); });
  Press({270, 420});
  for (int i = 1; i <= 5; ++i) {
    Input::FeedPointer(true, {270, 420 + 10.0f * i});
    Step();
  }
  // The drag starts once past the 10 pixel threshold; from there the content follows the finger.
  EXPECT_NEAR(y(), 80, 1e-3f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.9f, 1e-4f);
  EXPECT_FALSE(reported.empty());
  Release({270, 470});
  Step();
  const float released = y();
  EXPECT_GT(released, 80) << "it keeps moving after the release";
  Step(240);
  EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
  EXPECT_GT(y(), released);
  EXPECT_LE(y(), 800 + 1e-3f);
  const float rest = y();
  Step(10);
  EXPECT_EQ(y(), rest);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndComesBack) {
  Press({270, 500});
  for (int i = 1; i <= 10; ++i) {
    Input::FeedPointer(true, {270, 500 - 10.0f * i});
    Step();
  }
  // Dragged 90 pixels (180 units) down past the top: it follows, but by less.
  EXPECT_LT(y(), -1);
  EXPECT_GT(y(), -180);
  Release({270, 400});
  Step(120);
  EXPECT_NEAR(y(), 0, 0.5f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheViewport) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Press({270, 500});
  for (int i = 1; i <= 10; ++i) {
    Input::FeedPointer(true, {270, 500 - 10.0f * i});
    Step();
    EXPECT_GE(y(), -1e-3f);
  }
  Release({270, 400});
  // A hard fling up stops at the bottom.
  Press({270, 390});
  for (int i = 1; i <= 4; ++i) {
    Input::FeedPointer(true, {270, 390 + 60.0f * i});
    Step();
    ASSERT_LE(y(), 800 + 1e-3f);
  }
  Release({270, 630});
  for (int i = 0; i < 120; ++i) {
    Step();
    ASSERT_LE(y(), 800 + 1e-3f);
  }
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, TheMaskCullsAndClipsTheContent) {
  const auto& quads = DrawList2D::Frame().quads();
  // The viewport's own image, then the item; the last item is far below and left out.
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FALSE(quads[0].clipped);
  EXPECT_TRUE(quads[1].clipped);
  ExpectRect(quads[1].clip, {170, 380, 200, 200});

  scroll->SetVerticalNormalizedPosition(0);
  Step();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[1].color, Color(0, 1, 0, 1)) << "now the last item shows";
}

// Content more than a viewport's height beyond the view is left out of the drawing walk, though the
// walk that hit tests and queries use still finds it; scrolling near, unmasking the view or taking
// the child out of the content draws it again.
TEST_F(ScrollRectTest, ContentFarOutsideAMaskedViewIsNotWalkedForDrawing) {
  RectTransform::Of(content).SetSizeDelta({0, 3000});
  struct Counted : Image {
    void Populate(UiPainter& painter, const UiNode& node) override {
      ++populated;
      Image::Populate(painter, node);
    }
    int populated = 0;
  };
  GameObject& far = MakeElement("Far", content, {0.5f, 1}, {300, 100}, {0, -2500});
  const Counted& counted = far.AddComponent<Counted>();
  Step();
  const RectTransform& farRt = RectTransform::Of(far);
  EXPECT_EQ(farRt.culledUnder(), &content.transform());
  const int populated = counted.populated;
  Step();
  EXPECT_EQ(counted.populated, populated) << "not even visited for drawing";
  EXPECT_EQ(RectTransform::Of(item->gameObject()).culledUnder(), nullptr) << "in the view";
  EXPECT_TRUE(world.System<UISystem>().Find(far).has_value());

  scroll->SetVerticalNormalizedPosition(0);
  Step();
  Step();
  EXPECT_EQ(farRt.culledUnder(), nullptr);
  EXPECT_GT(counted.populated, populated);
  EXPECT_NE(RectTransform::Of(item->gameObject()).culledUnder(), nullptr);

  view.GetComponent<Mask>()->SetEnabled(false);
  Step();
  EXPECT_EQ(RectTransform::Of(item->gameObject()).culledUnder(), nullptr) << "unmasked content shows";

  view.GetComponent<Mask>()->SetEnabled(true);
  scroll->SetVerticalNormalizedPosition(1);
  Step();
  ASSERT_EQ(farRt.culledUnder(), &content.transform());
  // Moved out of the content onto the screen, it draws at once.
  DrawList2D culled;
  world.System<UISystem>().Populate(culled);
  far.transform().SetParent(&canvas.transform(), false);
  RectTransform::Of(far).SetAnchoredPosition({0, 0});
  DrawList2D moved;
  world.System<UISystem>().Populate(moved);
  EXPECT_EQ(moved.quads().size(), culled.quads().size() + 1);
}

TEST_F(ScrollRectTest, TapsClickItemsInsideTheViewportButDragsScrollInstead) {
  Tap({270, 545});
  EXPECT_EQ(clicks, 1);

  // A drag that starts on the item scrolls the list and releases the item without a click.
  Press({270, 545});
  EXPECT_TRUE(item->isPressed());
  for (int i = 1; i <= 4; ++i) {
    Input::FeedPointer(true, {270, 545 + 10.0f * i});
    Step();
  }
  EXPECT_FALSE(item->isPressed());
  Release({270, 585});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(y(), 0);

  // Scrolled up out of the viewport, the item is masked: a tap where it now is does nothing.
  scroll->StopMovement();
  scroll->SetVerticalNormalizedPosition(0.5f);  // content moved 400 units (200 pixels) up
  Step();
  Tap({270, 745});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
