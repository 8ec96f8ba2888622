/*
 * Draws whole scenes through a real SDL window and the GL renderer, then checks the colour of
 * chosen pixels in the captured frame. Start opens the window, builds the scene it is given, lets
 * it run and captures a picture; the derived fixtures only swap the scene. At projects a point of
 * the world through the main camera and reads its pixel, while Pixel takes screen positions
 * directly. Checks compare channels by wide margins rather than exact values, which leaves room
 * for lighting and blending.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/SentencesReader.h"
#include "engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlWindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/sdkscreens/AdCardScreen.h"
#include "meta/PanelManager.h"
#include "scenes/CustomizeScreen.h"
#include "scenes/DemoRenderScene.h"
#include "scenes/UiKit.h"
#include "shop/SelectionManager.h"

namespace freekick {
namespace {

using engine::CapturedImage;
using engine::Vector3;

struct Rgb {
  int r, g, b;
};

// Windowed: the demo scene drawn for real, its picture checked where its parts stand.
class DemoRenderSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(BuildDemoRenderScene); }
  void Start(void (*build)(engine::World&)) {
    engine::Input::Reset();
    auto backend = std::make_unique<engine::SdlWindowBackend>();
    // Kept before the backend moves into the App, which owns it from then on; the pointer is good
    // only while app lives.
    window = backend.get();
    ASSERT_TRUE(window->Open());
    window->SetPresenter(std::make_unique<engine::GlRenderer>());
    app = std::make_unique<engine::App>(std::move(backend));
    build(app->world());
    // Gives the scene time to build what it creates in Start, such as the screen CustomizeOpener
    // makes.
    for (int i = 0; i < 20; ++i) app->RunFrame();
    Capture();
  }
  void Capture() {
    // The capture is asked for first and filled by the frame that follows. Call this again after
    // any change to the scene, since Pixel reads the last picture taken.
    window->CaptureNextFrame();
    app->RunFrame();
    camera = engine::Camera::main();
  }

  // A point outside the 540 by 960 picture or behind the camera fails the test, but EXPECT does
  // not stop it, so the clamp keeps the read inside the buffer.
  Rgb At(const Vector3& world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    EXPECT_TRUE(s.x >= 0 && s.x < 540 && s.y >= 0 && s.y < 960 && s.z > 0) << "off screen";
    return Pixel(std::clamp(static_cast<int>(s.x), 0, 539), std::clamp(static_cast<int>(s.y), 0, 959));
  }
  // Pixels from the bottom left.
  Rgb Pixel(int x, int y) const {
    const CapturedImage& img = window->captured();
    // Rows are stored from the top while y counts from the bottom. Pixel (0, 0) of a 540 by 960
    // picture is therefore in row 959 and starts at byte 959 * 540 * 4 = 2071440.
    const size_t i =
        (static_cast<size_t>(img.height - 1 - y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) *
        4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
  }

  engine::SdlWindowBackend* window = nullptr;
  std::unique_ptr<engine::App> app;
  engine::Camera* camera = nullptr;
};

TEST_F(DemoRenderSceneTest, EachPartShowsInItsColourWhereItStands) {
  ASSERT_NE(camera, nullptr);
  ASSERT_EQ(window->captured().width, 540);
  const Rgb pitch = At({-2.0f, 0, -9.0f});
  EXPECT_GT(pitch.g, pitch.r + 40) << "pitch green";
  EXPECT_GT(pitch.g, pitch.b + 40);
  const Rgb sky = At({0, 28, 60});
  EXPECT_GT(sky.b, sky.r + 30) << "sky blue";
  EXPECT_GT(sky.b, 180);
  const Rgb box = At({-3, 0.35f, -6.5f});
  EXPECT_GT(box.r, box.g + 80) << "red lit box";
  const Rgb glass = At({1.5f, 0.5f, -6.5f});
  EXPECT_GT(glass.b, glass.r + 40) << "blue glass over the pitch";
  EXPECT_GT(glass.g, 80) << "the pitch shows through";
  const Rgb post = At({-3.66f, 1.4f, 0});
  // The smallest channel being above 170 makes the pixel both bright and close to neutral, which a
  // tinted one would fail.
  EXPECT_GT(std::min({post.r, post.g, post.b}), 170) << "white post";
}

TEST_F(DemoRenderSceneTest, TheOverlayShowsItsBarsAndText) {
  const int w = window->captured().width, h = window->captured().height;
  // The title bar is dark blue with white letters in it; the banner along the bottom is blue.
  int letters = 0, bar = 0;
  // Scans 40 rows by 260 columns, 10400 pixels at a width of 540. Letters need red above 220 and
  // the bar red below 60, so no pixel counts twice and the blended edges of letters count for
  // neither.
  for (int y = h - 60; y < h - 20; ++y) {
    for (int x = 10; x < w / 2; ++x) {
      const Rgb p = Pixel(x, y);
      if (p.r > 220 && p.g > 220 && p.b > 220) ++letters;
      if (p.b > p.r + 10 && p.r < 60) ++bar;
    }
  }
  EXPECT_GT(letters, 200) << "white text pixels in the title";
  EXPECT_GT(bar, 2000) << "the bar behind it";
  const Rgb banner = Pixel(w / 2, 20);
  EXPECT_GT(banner.b, 180);
  EXPECT_LT(banner.r, 80);
}

class DemoSdkSceneTest : public DemoRenderSceneTest {
 protected:
  void SetUp() override { Start(BuildDemoSdkScene); }
};

TEST_F(DemoSdkSceneTest, TheAdvertCardCoversTheGameWithItsPanelAndButton) {
  const auto* card = app->world().FindObjectOfType<engine::AdCardScreen>();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->showing());
  const engine::Rect c = card->cardRect();
  // Six pixels in from the corner, to land on the card's plain margin.
  const Rgb panel = Pixel(static_cast<int>(c.x + 6), static_cast<int>(c.y + 6));
  EXPECT_GT(std::min({panel.r, panel.g, panel.b}), 230) << "the card";
  const Rgb backdrop = Pixel(8, 480);
  EXPECT_LT(std::max({backdrop.r, backdrop.g, backdrop.b}), 70) << "the game dimmed behind it";
  const engine::Rect b = card->buttonRect();
  const Rgb art = Pixel(static_cast<int>(c.x + c.width / 2), static_cast<int>(b.y + b.height + 60));
  EXPECT_GT(art.b, art.r + 40) << "the advert's picture above the button";
}

// The customization screen opened on its own, once the dictionary has its phrases.
class CustomizeOpener : public engine::Behaviour {
 public:
  void Start() override {
    PanelManager& panels = ui::Canvas(world(), "PanelsCanvas", 10).AddComponent<PanelManager>();
    BuildCustomizeScreen(world(), ui::Canvas(world(), "MapCanvas"), ui::Canvas(world(), "QuestsCanvas", 5),
                         panels);
    // The screen is built closed, so the lookup has to include inactive objects; switching this
    // object on opens it.
    world().FindObjectOfType<SelectionManager>(true)->gameObject().SetActive(true);
  }
};

void BuildCustomizeOnly(engine::World& world) {
  engine::World::BuildScope build(world);
  world.CreateGameObject("Dictionary").AddComponent<SentencesReader>();
  world.CreateGameObject("Opener").AddComponent<CustomizeOpener>();
}

class CustomizeScreenTest : public DemoRenderSceneTest {
 protected:
  void SetUp() override {
    // Set before the scene is built, so the kicker wears the default items and not whatever an
    // earlier run saved.
    engine::Files::SetDataDir(data_.path());
    Start(BuildCustomizeOnly);
  }
  void TearDown() override {
    // The app goes first, so that anything it saves while closing still lands in the temporary
    // folder.
    app.reset();
    engine::Files::ResetDataDir();
  }
  testing_support::TempDir data_;
};

TEST_F(CustomizeScreenTest, TheKickerWearsTheWornItemsAndShowsABrowsedSkinAtOnce) {
  ASSERT_NE(camera, nullptr);
  // Places on the kicker, who stands at the studio's middle facing its -z.
  engine::GameObject* studio = app->world().Find("CustomizeStudio");
  ASSERT_NE(studio, nullptr);
  // The kicker faces -z, so the negative z puts both points on the front of the body.
  const Vector3 chestAt = studio->transform().TransformPoint({0.1f, 1.3f, -0.18f});
  const Vector3 faceAt = studio->transform().TransformPoint({0, 1.62f, -0.125f});
  // The worn home shirt is red; the worn skin tone is fair.
  const Rgb chest = At(chestAt);
  EXPECT_GT(chest.r, chest.g + 80) << "red shirt";
  const Rgb face = At(faceAt);
  EXPECT_GT(face.r, 120) << "fair skin";
  auto* selection = app->world().FindObjectOfType<SelectionManager>();
  ASSERT_NE(selection, nullptr);
  // The third tone is the deep one, shown before it is bought.
  selection->Right();
  selection->Right();
  // Two steps right lead from the first tone to the third; without a new capture At would read the
  // old face again.
  Capture();
  const Rgb browsed = At(faceAt);
  EXPECT_LT(browsed.r, face.r - 50) << "deep skin, darker than the fair one";
}

}  // namespace
}  // namespace freekick
