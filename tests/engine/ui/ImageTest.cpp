#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

class ImageTest : public UiFixture {
 protected:
  ImageTest() : canvas(MakeCanvas()), go(MakeElement("Bar", canvas, {0.5f, 0.5f}, {400, 200})) {
    image = &go.AddComponent<Image>();
  }
  const std::vector<Quad2D>& Draw() {
    Step();
    return DrawList2D::Frame().quads();
  }
  static float Area(const std::vector<Quad2D>& quads) {
    float a = 0;
    for (const Quad2D& q : quads) a += (q.max.x - q.min.x) * (q.max.y - q.min.y);
    return a;
  }

  GameObject& canvas;
  GameObject& go;  // 200x100 pixels at (170, 430)
  Image* image = nullptr;
};

TEST_F(ImageTest, SpriteAndTintReachTheQuad) {
  auto texture = Texture::FromPixels(4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255), "test");
  auto sprite = std::make_shared<Sprite>(Sprite{texture, {0.5f, 0}, {1, 1}, "right half"});
  image->SetSprite(sprite);
  image->SetColor({0.5f, 1, 1, 0.5f});
  const auto& quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, texture.get());
  EXPECT_EQ(quads[0].uvMin, Vector2(0.5f, 0));
  EXPECT_EQ(quads[0].color, Color(0.5f, 1, 1, 0.5f));
  EXPECT_EQ(quads[0].min, Vector2(170, 430));
  EXPECT_EQ(quads[0].max, Vector2(370, 530));

  // The sprite is 2x2 pixels: square, so it fits the rect's height, centred.
  image->SetPreserveAspect(true);
  const auto& fitted = Draw();
  EXPECT_EQ(fitted[0].min, Vector2(220, 430));
  EXPECT_EQ(fitted[0].max, Vector2(320, 530));
}

TEST_F(ImageTest, LinearFillsKeepThePartNextToTheirOrigin) {
  image->SetType(Image::Type::Filled);
  image->SetFillAmount(0.25f);
  struct Case {
    Image::FillMethod method;
    Image::FillOrigin origin;
    Vector2 min, max, uvMin, uvMax;
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::FillOrigin::Left, {170, 430}, {220, 530}, {0, 0}, {0.25f, 1}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::Right, {320, 430}, {370, 530}, {0.75f, 0}, {1, 1}},
      {Image::FillMethod::Vertical, Image::FillOrigin::Bottom, {170, 430}, {370, 455}, {0, 0}, {1, 0.25f}},
      {Image::FillMethod::Vertical, Image::FillOrigin::Top, {170, 505}, {370, 530}, {0, 0.75f}, {1, 1}},
  };
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    const auto& quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    SCOPED_TRACE(static_cast<int>(c.origin));
    EXPECT_EQ(quads[0].min, c.min);
    EXPECT_EQ(quads[0].max, c.max);
    EXPECT_EQ(quads[0].uvMin, c.uvMin);
    EXPECT_EQ(quads[0].uvMax, c.uvMax);
  }
  image->SetFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0);
  EXPECT_TRUE(Draw().empty());
  image->SetFillAmount(3);
  EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(ImageTest, RadialFillSweepsFromItsOriginEdge) {
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillOrigin(Image::FillOrigin::Top);
  const float full = 200 * 100;

  // A quarter clockwise from the top is exactly the upper-right quarter of the rect.
  image->SetFillAmount(0.25f);
  const auto quarter = Draw();
  EXPECT_NEAR(Area(quarter), full / 4, 1);
  for (const Quad2D& q : quarter) {
    EXPECT_GE(q.min.x, 270 - 1e-3f);
    EXPECT_GE(q.min.y, 480 - 1e-3f);
  }
  // Counter-clockwise it is the upper-left quarter.
  image->SetFillClockwise(false);
  for (const Quad2D& q : Draw()) EXPECT_LE(q.max.x, 270 + 1e-3f);

  // The sweep is an angle in the rect's square: every eighth ends on a corner or an edge's middle, so
  // it covers that share of the area; 30 degrees from the top ends on the top edge, at tan 30 of the
  // half width. Slanted edges are drawn as thin columns, hence the tolerance.
  image->SetFillClockwise(true);
  struct Sweep {
    float amount, share;
  };
  for (const Sweep s : {Sweep{0.125f, 0.125f}, Sweep{0.375f, 0.375f}, Sweep{0.625f, 0.625f},
                        Sweep{0.875f, 0.875f}, Sweep{1.0f / 12, 0.5f * std::tan(Mathf::PI / 6) / 4}}) {
    image->SetFillAmount(s.amount);
    EXPECT_NEAR(Area(Draw()), full * s.share, full * 0.01f) << s.amount;
  }
  // Texture coordinates follow the geometry.
  image->SetFillAmount(0.5f);
  for (const Quad2D& q : Draw()) {
    EXPECT_NEAR(q.uvMin.x, (q.min.x - 170) / 200, 1e-4f);
    EXPECT_NEAR(q.uvMax.y, (q.max.y - 430) / 100, 1e-4f);
  }
}

TEST_F(ImageTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
  // A 64x32 sprite with 16-pixel borders on a 400x200-unit rect (200x100 pixels): one unit is half a
  // pixel, so the borders are 8 pixels wide.
  auto texture = Texture::FromPixels(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255), "sliced");
  image->SetSprite(std::make_shared<Sprite>(Sprite{texture, {0, 0}, {1, 1}, "sliced"}));
  image->SetType(Image::Type::Sliced);
  image->SetBorder({16, 16, 16, 16});
  const auto& quads = Draw();
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].min, Vector2(170, 430));  // lower-left corner
  EXPECT_EQ(quads[0].max, Vector2(178, 438));
  EXPECT_EQ(quads[0].uvMax, Vector2(0.25f, 0.5f));
  EXPECT_EQ(quads[4].min, Vector2(178, 438));  // the middle
  EXPECT_EQ(quads[4].max, Vector2(362, 522));
  EXPECT_EQ(quads[8].max, Vector2(370, 530));
  EXPECT_FLOAT_EQ(Area(quads), 200 * 100);

  // Borders wider than the rect shrink together, and no empty middle is drawn.
  image->SetBorderScale(20);
  const auto& squeezed = Draw();
  ASSERT_EQ(squeezed.size(), 4u);
  EXPECT_EQ(squeezed[0].max, Vector2(270, 480));
  EXPECT_FLOAT_EQ(Area(squeezed), 200 * 100);
}

}  // namespace
}  // namespace engine::test
