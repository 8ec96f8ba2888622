#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UISystem.h"

namespace engine::test {
namespace {

std::u32string U(std::string_view s) {
  return TextLayout::DecodeUtf8(s);
}

class TextLayoutTest : public ::testing::Test {
 protected:
  float Width(std::string_view s, float size = 40) {
    TextSettings settings;
    settings.fontSize = size;
    settings.wrap = false;
    return TextLayout::Build(font, U(s), settings).size().x;
  }
  std::vector<std::string> Lines(std::string_view s, float boxWidth) {
    TextSettings settings;
    settings.box = {boxWidth, 0};
    const std::u32string text = U(s);
    const TextLayout layout = TextLayout::Build(font, text, settings);
    // Rebuild each line's text from the glyphs it holds (spaces draw nothing, so they are left out).
    std::vector<std::string> out;
    for (const auto& line : layout.lines()) {
      std::string word;
      for (size_t i = 0; i < line.glyphCount; ++i)
        word += static_cast<char>(layout.glyphs()[line.firstGlyph + i].codepoint);
      out.push_back(word);
    }
    return out;
  }

  Font& font = *Font::Default();
};

TEST_F(TextLayoutTest, FontIsInTheAssets) {
  ASSERT_TRUE(font.valid()) << "Fonts/DejaVuSans.ttf missing";
}

TEST_F(TextLayoutTest, MeasuresScaleWithTheSizeAndAddUpAlongALine) {
  const float hello = Width("Hello");
  EXPECT_GT(hello, 40);  // five glyphs of a 40 em font are wider than one em
  EXPECT_NEAR(Width("Hello", 80), 2 * hello, 1e-3f);
  float sum = 0;
  for (char c : std::string("Hello")) sum += font.Advance(static_cast<char32_t>(c), 40);
  sum += font.Kerning(U'H', U'e', 40) + font.Kerning(U'e', U'l', 40) + font.Kerning(U'l', U'l', 40) +
         font.Kerning(U'l', U'o', 40);
  EXPECT_NEAR(hello, sum, 1e-3f);
  EXPECT_NEAR(Width("Hello   "), hello, 1e-3f) << "trailing spaces do not count";
  EXPECT_GT(Width("WWW"), Width("iii"));
  EXPECT_EQ(Width(""), 0);
}

TEST_F(TextLayoutTest, BreaksAtNewLinesAndWrapsAtSpaces) {
  const float twoWords = Width("one two");
  EXPECT_EQ(Lines("one\ntwo\n\nthree", 0), (std::vector<std::string>{"one", "two", "", "three"}));
  EXPECT_EQ(Lines("one two three", twoWords + 1), (std::vector<std::string>{"onetwo", "three"}));
  EXPECT_EQ(Lines("one two three", twoWords - 1), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Lines("one two three", 10000), (std::vector<std::string>{"onetwothree"}));
  // A word wider than the box breaks where it reaches the edge.
  const auto broken = Lines("abcdefghij", Width("abcd") + 1);
  EXPECT_EQ(broken, (std::vector<std::string>{"abcd", "efgh", "ij"}));

  TextSettings settings;
  settings.box = {twoWords - 1, 0};
  settings.wrap = false;
  EXPECT_EQ(TextLayout::Build(font, U("one two three"), settings).lines().size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
  const Vector2 box{400, 300};
  const float width = Width("Wide");
  const float lineHeight = font.LineHeight(40);
  struct Case {
    TextAnchor anchor;
    float x;         // where the line starts
    float blockTop;  // the top of the line's height
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 300},
      {TextAnchor::UpperCenter, (400 - width) / 2, 300},
      {TextAnchor::MiddleRight, 400 - width, (300 + lineHeight) / 2},
      {TextAnchor::LowerLeft, 0, lineHeight},
      {TextAnchor::LowerRight, 400 - width, lineHeight},
  };
  for (const Case& c : cases) {
    TextSettings settings;
    settings.box = box;
    settings.alignment = c.anchor;
    const TextLayout layout = TextLayout::Build(font, U("Wide"), settings);
    ASSERT_EQ(layout.lines().size(), 1u);
    SCOPED_TRACE(static_cast<int>(c.anchor));
    EXPECT_NEAR(layout.glyphs().front().pen.x, c.x, 1e-3f);
    const float baseline = layout.lines()[0].baseline;
    EXPECT_GT(baseline, c.blockTop - lineHeight);
    EXPECT_LT(baseline + font.Ascent(40), c.blockTop + 1e-3f);
  }
}

TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheBox) {
  TextSettings settings;
  settings.box = {1000, font.LineHeight(40) * 2.5f};
  settings.truncate = true;
  EXPECT_EQ(TextLayout::Build(font, U("1\n2\n3\n4"), settings).lines().size(), 2u);
  settings.truncate = false;
  EXPECT_EQ(TextLayout::Build(font, U("1\n2\n3\n4"), settings).lines().size(), 4u);
}

// A text whose scale is tweened must not bake (and upload) a new size every frame, and glyphs are
// never drawn larger than baked.
TEST(FontBakedSize, SmallSizesAsDrawnLargerOnesInFewStepsNeverBelowTheDrawnSize) {
  for (int px = 1; px <= 32; ++px) EXPECT_EQ(Font::BakedSize(static_cast<float>(px)), px);
  std::set<int> baked;
  for (float px = 33; px <= 300; px += 0.5f) {
    const int b = Font::BakedSize(px);
    const float drawn = std::min(std::round(px), 256.0f);
    EXPECT_GE(b, drawn) << px;
    EXPECT_LE(b, drawn * 1.13f) << px;
    if (px <= 120) baked.insert(b);
  }
  EXPECT_LE(baked.size(), 12u) << "sizes between 33 and 120 pixels";
  EXPECT_EQ(Font::BakedSize(1000), 256);
  EXPECT_EQ(Font::BakedSize(0.2f), 1);

  // While the size changes, a pop-up from nothing to 60 pixels bakes five sizes, none below drawn.
  std::set<int> moving;
  for (float px = 0.5f; px <= 60; px += 0.5f) {
    const int b = Font::BakedSize(px, true);
    EXPECT_GE(b, std::round(px)) << px;
    moving.insert(b);
  }
  EXPECT_EQ(moving, (std::set<int>{16, 24, 36, 54, 81}));
}

TEST(Utf8, DecodesMultiByteAndMarksBrokenBytes) {
  EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80"),
            (std::u32string{U'a', 0xF1, 0x20AC, 0x1F600}));
  EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  EXPECT_EQ(TextLayout::DecodeUtf8("\x80z"), (std::u32string{0xFFFD, U'z'}));
}

class TextComponentTest : public UiFixture {
 protected:
  TextComponentTest() : canvas(MakeCanvas()), label(MakeElement("Label", canvas, {0.5f, 0.5f}, {600, 200})) {
    text = &label.AddComponent<Text>();
  }
  GameObject& canvas;
  GameObject& label;  // 300x100 pixels at (120, 430)
  Text* text = nullptr;
};

TEST_F(TextComponentTest, DrawsGlyphsFromTheAtlasInsideItsRect) {
  text->SetText("Goal!");
  text->SetColor({1, 0, 0, 1});
  text->SetAlignment(TextAnchor::MiddleCenter);
  Step();
  const auto& quads = DrawList2D::Frame().quads();
  ASSERT_EQ(quads.size(), 5u);
  Vector2 lo = quads[0].min, hi = quads[0].max;
  for (const Quad2D& q : quads) {
    EXPECT_EQ(q.color, Color(1, 0, 0, 1));
    ASSERT_NE(q.texture, nullptr);
    lo = glm::min(lo, q.min);
    hi = glm::max(hi, q.max);
  }
  // Drawn at 20 px (40 units at half scale): as wide as the text measures in units, halved, less the
  // blank sides of the first and last glyphs.
  const float advance = text->preferredWidth() * 0.5f;
  EXPECT_LE(hi.x - lo.x, advance + 1);
  EXPECT_GT(hi.x - lo.x, advance * 0.85f);
  EXPECT_NEAR((lo.x + hi.x) / 2, 270, 2);
  EXPECT_NEAR((lo.y + hi.y) / 2, 480, 4);

  // The atlas holds the glyph's coverage where the quad samples it (rows run top down).
  const Texture& atlas = *quads[0].texture;
  const Quad2D& g = quads[0];
  int covered = 0;
  const int x0 = static_cast<int>(g.uvMin.x * atlas.width()),
            x1 = static_cast<int>(g.uvMax.x * atlas.width());
  const int y0 = static_cast<int>((1 - g.uvMax.y) * atlas.height()),
            y1 = static_cast<int>((1 - g.uvMin.y) * atlas.height());
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x)
      covered += atlas.pixels()[(static_cast<size_t>(y) * atlas.width() + x) * 4 + 3] > 128;
  }
  EXPECT_GT(covered, 10);
}

TEST_F(TextComponentTest, WrapsAtItsRectAndMeasuresInCanvasUnits) {
  text->SetText("a fairly long sentence that cannot fit on one line of the label");
  EXPECT_GT(text->preferredWidth(), 600);
  const float lines = text->preferredHeight() / Font::Default()->LineHeight(40);
  EXPECT_GE(lines, 2.0f - 1e-3f);
  Step();
  for (const Quad2D& q : DrawList2D::Frame().quads()) {
    EXPECT_GE(q.min.x, 120 - 1);
    EXPECT_LE(q.max.x, 420 + 1);
  }
}

TEST_F(TextComponentTest, ScalingTheElementScalesTheDrawnTextAndKeepsItsLayout) {
  text->SetText("Level 12");
  text->SetAlignment(TextAnchor::MiddleCenter);
  const auto extent = [] {
    const auto& quads = DrawList2D::Frame().quads();
    Vector2 lo = quads.at(0).min, hi = quads.at(0).max;
    for (const Quad2D& q : quads) {
      lo = glm::min(lo, q.min);
      hi = glm::max(hi, q.max);
    }
    return hi - lo;
  };
  Step();
  const Vector2 full = extent();
  const Vector2 laidOut = text->layout().size();
  label.transform().SetLocalScale({0.5f, 0.5f, 1});
  Step();
  EXPECT_EQ(text->layout().size(), laidOut);
  EXPECT_NEAR(extent().x, full.x / 2, 2);
  EXPECT_NEAR(extent().y, full.y / 2, 2);

  // Baked size over drawn size of the first glyph: while the size changes (20 to 10 pixels) the glyphs
  // come from a coarse bake (16), once it holds still from one at the drawn size.
  const auto bakedOverDrawn = [] {
    const Quad2D& q = DrawList2D::Frame().quads().at(0);
    return (q.uvMax.y - q.uvMin.y) * static_cast<float>(q.texture->height()) / (q.max.y - q.min.y);
  };
  EXPECT_GT(bakedOverDrawn(), 1.3f);
  Step();
  EXPECT_NEAR(bakedOverDrawn(), 1.0f, 0.1f);
}

// A staged scene's warm-up lays its texts out ahead of the first frame, which draws them unchanged;
// so too the texts of a panel that opens later, which opening then draws as laid out.
TEST_F(TextComponentTest, WarmingUpLaysTextsOutWithoutDrawingThem) {
  text->SetText("Level 12");
  GameObject& panel = MakeElement("Panel", canvas, {0.5f, 0.5f}, {600, 400});
  auto& hidden = MakeElement("Title", panel, {0.5f, 0.5f}, {600, 200}).AddComponent<Text>();
  hidden.SetText("Shop");
  auto& off = MakeElement("Off", panel, {0.5f, 0.5f}, {600, 200}).AddComponent<Text>();
  off.SetText("Later");
  off.SetEnabled(false);
  panel.SetActive(false);

  world.System<UISystem>().WarmUp();
  EXPECT_TRUE(DrawList2D::Frame().quads().empty());
  const Vector2 laidOut = text->layout().size();
  EXPECT_GT(laidOut.x, 0);
  const Vector2 hiddenLaidOut = hidden.layout().size();
  EXPECT_GT(hiddenLaidOut.x, 0) << "a hidden panel's text is laid out too";
  EXPECT_EQ(off.layout().size().x, 0) << "but not a disabled one";
  Step();
  EXPECT_EQ(DrawList2D::Frame().quads().size(), 7u) << "the hidden panel draws nothing";
  EXPECT_EQ(text->layout().size(), laidOut);

  // Opening it with a pop (its size growing to rest over a few frames) bakes no glyph: the sizes a
  // changing size draws from were baked with it.
  const size_t baked = Font::Default()->bakedGlyphCount();
  panel.SetActive(true);
  for (float scale : {0.2f, 0.45f, 0.7f, 0.95f, 1.05f, 1.0f}) {
    panel.transform().SetLocalScale({scale, scale, 1});
    Step();
    EXPECT_EQ(DrawList2D::Frame().quads().size(), 7u + 4u);
  }
  EXPECT_EQ(hidden.layout().size(), hiddenLaidOut);
  EXPECT_EQ(Font::Default()->bakedGlyphCount(), baked);
}

TEST_F(TextComponentTest, BestFitShrinksTheTextUntilItFits) {
  text->SetText("Much too long for the box");
  text->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextRange(10, 200);
  Step();
  // In the element's units: the box is 600 wide (300 pixels at half scale).
  const float fitted = text->layout().size().x;
  EXPECT_LE(fitted, 600 + 1.0f);
  EXPECT_GT(fitted, 500) << "the largest size that fits, not just any";
}

}  // namespace
}  // namespace engine::test
