/*
 * Checks how canvas scaling and RectTransform layout turn reference units into screen pixels, and
 * in what order elements are drawn. The layout fixture builds a canvas with a 400x200 unit parent
 * at half scale: a 540x960 screen against a 1080x1920 reference. Most tests change anchors,
 * offsets, sizes or transforms and read screenRect straight back, so it has to reflect the latest
 * change without a Step. Screen y grows upwards, so a rect's x and y are its lower-left corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UISystem.h"

namespace engine::test {
namespace {

TEST(CanvasScale, FollowsTheScaleModeFromTheReference) {
  const Vector2 reference{1080, 1920};
  struct Case {
    Vector2 screen;
    Canvas::ScaleMode mode;
    float match;
    float expected;
  };
  // Two ratios decide each row: screen width over 1080 and screen height over 1920. For 1280x720
  // they are about 1.185 and 0.375; Expand takes the smaller, Shrink the larger, and a match of 0
  // or 1 picks width or height alone.
  const Case cases[] = {
      {{540, 960}, Canvas::ScaleMode::Expand, 0, 0.5f},
      {{1080, 1920}, Canvas::ScaleMode::Expand, 0, 1.0f},
      {{1280, 720}, Canvas::ScaleMode::Expand, 0, 0.375f},  // height-bound on a landscape window
      {{1280, 720}, Canvas::ScaleMode::Shrink, 0, 1280.0f / 1080.0f},
      {{1280, 720}, Canvas::ScaleMode::MatchWidthOrHeight, 0, 1280.0f / 1080.0f},
      {{1280, 720}, Canvas::ScaleMode::MatchWidthOrHeight, 1, 0.375f},
      // Half way on a log scale: the geometric mean of the two ratios.
      {{1280, 720}, Canvas::ScaleMode::MatchWidthOrHeight, 0.5f, std::sqrt(1280.0f / 1080.0f * 0.375f)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Canvas::ScaleFor(c.screen, reference, c.mode, c.match), c.expected, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " mode " << static_cast<int>(c.mode) << " match " << c.match;
  }
}

class LayoutTest : public UiFixture {
 protected:
  LayoutTest() : canvas(MakeCanvas()), parent(MakeElement("Parent", canvas, {0.5f, 0.5f}, {400, 200})) {}

  Rect PixelsOf(GameObject& go) { return RectTransform::Of(go).screenRect(); }

  GameObject& canvas;
  GameObject& parent;  // 400x200 units in the middle of the screen: 200x100 pixels at (170, 430)
};

TEST_F(LayoutTest, CanvasCoversTheScreenInReferenceUnits) {
  const RectTransform& rt = RectTransform::Of(canvas);
  EXPECT_FLOAT_EQ(rt.size().x, 1080);
  EXPECT_FLOAT_EQ(rt.size().y, 1920);
  ExpectRect(rt.screenRect(), {0, 0, 540, 960});
  ExpectRect(PixelsOf(parent), {170, 430, 200, 100});
}

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceAChildInItsParent) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect expected;
  };
  // In the first row 100x50 units become 50x25 pixels. The parent's centre is (270, 480) and the
  // move adds (5, 10), which puts the pivot at (275, 490); half the size back from there is (250,
  // 477.5). On a stretched axis sizeDelta is added to the span between the anchors, so -40 on 400
  // leaves 360 units, 180 pixels.
  const Case cases[] = {
      {"centred, moved",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {10, 20},
       {250, 477.5f, 50, 25}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {320, 505, 50, 25}},
      {"bottom-left, moved", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {20, 10}, {180, 435, 50, 25}},
      {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-40, 30}, {0, 0}, {180, 472.5f, 180, 15}},
      {"stretched fully", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {170, 430, 200, 100}},
      {"stretched, top-left pivot", {0, 0}, {1, 1}, {0, 1}, {-20, -20}, {10, -10}, {175, 435, 190, 90}},
  };
  for (const Case& c : cases) {
    GameObject& child = world.CreateGameObject(c.what, &parent.transform());
    RectTransform& rt = RectTransform::Of(child);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.position);
    SCOPED_TRACE(c.what);
    ExpectRect(rt.screenRect(), c.expected);
  }
}

TEST_F(LayoutTest, OffsetsSetTheMarginsOfAStretchedChild) {
  GameObject& child = world.CreateGameObject("Inset", &parent.transform());
  RectTransform& rt = RectTransform::Of(child);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin({10, 10});
  rt.SetOffsetMax({-10, -10});
  ExpectRect(rt.screenRect(), {175, 435, 190, 90});
  EXPECT_EQ(rt.offsetMin(), Vector2(10, 10));
  EXPECT_EQ(rt.offsetMax(), Vector2(-10, -10));
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsSizeAndTheScreen) {
  GameObject& inset = world.CreateGameObject("Inset", &parent.transform());
  RectTransform& insetRt = RectTransform::Of(inset);
  insetRt.SetAnchors({0, 0}, {1, 1});
  insetRt.SetOffsetMin({10, 10});
  insetRt.SetOffsetMax({-10, -10});
  // Its own top-right pivot sits 10 units inside the parent's top-right corner. After the resize
  // that corner is (470, 580); less 5 pixels and the 20-pixel size, the rect starts at (445, 555).
  GameObject& corner = MakeElement("Corner", parent, {1, 1}, {40, 40}, {-10, -10}, {1, 1});

  RectTransform::Of(parent).SetSizeDelta({800, 400});  // 400x200 pixels at (70, 380)
  ExpectRect(insetRt.screenRect(), {75, 385, 390, 190});
  ExpectRect(PixelsOf(corner), {445, 555, 20, 20});

  // A bar pinned to the top of the screen stays there when the window changes shape.
  GameObject& bar = MakeElement("Bar", canvas, {0.5f, 1}, {1080, 100}, {0, 0}, {0.5f, 1});
  // The height binds here, at a scale of 0.375, so the bar's 1080 units come to 405 pixels centred
  // on 640 and do not fill the window's width.
  Screen::SetSize(1280, 720);
  Step();
  const Rect r = PixelsOf(bar);
  EXPECT_NEAR(r.y + r.height, 720, 0.01f);
  EXPECT_NEAR(r.width, 1080 * 0.375f, 0.01f);
  EXPECT_NEAR(r.x + r.width * 0.5f, 640, 0.01f);
}

TEST_F(LayoutTest, TransformMovesAndScalesShowInTheLayout) {
  GameObject& child = MakeElement("Child", parent, {0, 0}, {100, 50}, {0, 0}, {0, 0});
  RectTransform& rt = RectTransform::Of(child);
  ExpectRect(rt.screenRect(), {170, 430, 50, 25});

  // A move made through the Transform (a tween, a strip sliding) becomes the anchored position and
  // survives the parent's next resize.
  Vector3 p = child.transform().localPosition();
  child.transform().SetLocalPosition(p + Vector3{40, 20, 0});
  EXPECT_EQ(rt.anchoredPosition(), Vector2(40, 20));
  // The parent now starts at x = 120 and is 300 pixels wide; the child keeps its 40x20 unit move,
  // 20x10 pixels, from the new lower-left corner.
  RectTransform::Of(parent).SetSizeDelta({600, 200});
  ExpectRect(rt.screenRect(), {120 + 20, 430 + 10, 50, 25});

  // Scaling the parent scales its children about the parent's pivot.
  parent.transform().SetLocalScale({2, 2, 1});
  ExpectRect(PixelsOf(parent), {270 - 300, 480 - 100, 600, 200});
  ExpectRect(rt.screenRect(), {-30 + 40, 380 + 20, 100, 50});
}

TEST_F(LayoutTest, DrawsInHierarchyOrderAndCanvasesBySortingOrder) {
  // The red value doubles as an identity, so each quad can be traced back to its element.
  auto colour = [](GameObject& go, float r) { go.AddComponent<Image>().SetColor({r, 0, 0, 1}); };
  colour(parent, 0.1f);
  GameObject& a = MakeElement("A", parent, {0.5f, 0.5f}, {10, 10});
  GameObject& a1 = MakeElement("A1", a, {0.5f, 0.5f}, {10, 10});
  GameObject& b = MakeElement("B", parent, {0.5f, 0.5f}, {10, 10});
  colour(a, 0.2f);
  colour(a1, 0.3f);
  colour(b, 0.4f);
  GameObject& popups = MakeCanvas("Popups");
  popups.GetComponent<Canvas>()->SetSortingOrder(-1);
  colour(MakeElement("Under", popups, {0.5f, 0.5f}, {10, 10}), 0.05f);
  GameObject& hidden = MakeElement("Hidden", parent, {0.5f, 0.5f}, {10, 10});
  colour(hidden, 0.9f);
  hidden.SetActive(false);

  Step();
  std::vector<float> order;
  for (const Quad2D& q : DrawList2D::Frame().quads()) order.push_back(q.color.r);
  // Popups is made last but sorts at -1, so 0.05 comes first. A1 falls between its parent A and
  // A's sibling B, since a subtree is finished before the next sibling starts, and the inactive
  // 0.9 is absent.
  EXPECT_EQ(order, (std::vector<float>{0.05f, 0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace
}  // namespace engine::test
