#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUI.h"

namespace engine::test {
namespace {

// Runs the given immediate-mode code in its OnGUI.
class OnGuiProbe : public Behaviour {
 public:
  std::function<void()> draw;
  void OnGUI() override {
    if (draw) draw();
  }
};

class GuiTest : public UiFixture {
 protected:
  GuiTest() { probe = &world.CreateGameObject("Probe").AddComponent<OnGuiProbe>(); }

  // Screen points with the origin at the top left, as the immediate pass measures rectangles.
  static Vector2 TopLeft(float x, float y) { return {x, 960 - y}; }

  OnGuiProbe* probe = nullptr;
};

TEST_F(GuiTest, ButtonsHitInTopLeftRectangles) {
  int clicks = 0;
  probe->draw = [&] { clicks += GUI::Button(Rect{20, 20, 100, 60}) ? 1 : 0; };
  struct Case {
    Vector2 pixel;
    bool clicks;
  };
  const Case cases[] =
      {
          {TopLeft(70, 50), true},  {TopLeft(21, 21), true},  {TopLeft(119, 79), true},
          {TopLeft(70, 81), false}, {TopLeft(19, 50), false}, {TopLeft(70, 19), false},
          {{70, 50}, false},  // the same numbers measured from the bottom: far from the button
      };
  for (const Case& c : cases) {
    const int before = clicks;
    Tap(c.pixel);
    EXPECT_EQ(clicks - before, c.clicks ? 1 : 0) << c.pixel.x << "," << c.pixel.y;
  }
}

TEST_F(GuiTest, ThePressBelongsToTheFirstButtonCalledAndMustStartOnIt) {
  // A close button inside a full-screen click area, called first as the house advert does.
  int closed = 0, opened = 0;
  bool showing = false;
  probe->draw = [&] {
    if (!showing) return;
    if (GUI::Button(Rect{40, 40, 90, 90})) ++closed;
    if (GUI::Button(Rect{0, 0, 540, 960})) ++opened;
  };
  showing = true;
  Tap(TopLeft(80, 80));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(opened, 0);
  Tap(TopLeft(300, 500));
  EXPECT_EQ(opened, 1);

  // A finger already down when the buttons appear does not click them on its release.
  showing = false;
  Input::FeedPointer(true, TopLeft(300, 500));
  Step();
  showing = true;
  Step();
  Input::FeedPointer(false, TopLeft(300, 500));
  Step();
  EXPECT_EQ(opened, 1);

  // Released off the button, a press does not click.
  Input::FeedPointer(true, TopLeft(80, 80));
  Step();
  Input::FeedPointer(false, TopLeft(200, 80));
  Step();
  EXPECT_EQ(closed, 1);
}

TEST_F(GuiTest, DrawsOverTheCanvasesInBottomLeftPixels) {
  GameObject& canvas = MakeCanvas();
  MakeElement("Panel", canvas, {0.5f, 0.5f}, {100, 100}).AddComponent<Image>();
  auto picture = Texture::FromPixels(2, 1, std::vector<std::uint8_t>(8, 255), "advert");
  probe->draw = [&] {
    GUI::Box(Rect{0, 0, 540, 960}, Color::Black());
    GUI::DrawTexture(Rect{10, 20, 30, 40}, picture.get());
    GUI::SetColor({1, 1, 1, 0.5f});
    GUI::DrawTexture(Rect{0, 0, 100, 100}, picture.get(), GUI::ScaleMode::ScaleToFit);
    GUI::SetColor(Color::White());
    GUI::Label(Rect{0, 900, 540, 60}, "Skip");
  };
  Step();
  const auto& quads = DrawList2D::Frame().quads();
  ASSERT_GE(quads.size(), 4u + 4u);
  EXPECT_EQ(quads[0].texture, nullptr) << "the canvas's panel first";
  EXPECT_EQ(quads[1].color, Color::Black());
  EXPECT_EQ(quads[1].max, Vector2(540, 960));
  EXPECT_EQ(quads[2].texture, picture.get());
  EXPECT_EQ(quads[2].min, Vector2(10, 900));
  EXPECT_EQ(quads[2].max, Vector2(40, 940));
  // A 2:1 picture fitted into a square keeps its aspect, centred.
  EXPECT_EQ(quads[3].min, Vector2(0, 885));
  EXPECT_EQ(quads[3].max, Vector2(100, 935));
  EXPECT_EQ(quads[3].color.a, 0.5f);
  // The label's glyphs sit in its band at the bottom of the screen.
  for (size_t i = 4; i < quads.size(); ++i) {
    EXPECT_GE(quads[i].min.y, 0);
    EXPECT_LE(quads[i].max.y, 60);
  }
}

}  // namespace
}  // namespace engine::test
