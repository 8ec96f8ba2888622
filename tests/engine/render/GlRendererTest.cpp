#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlWindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

struct Rgb {
  int r, g, b;
};

// Windowed: draws small scenes through the GL renderer and reads the pixels back.
class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    auto backend = std::make_unique<SdlWindowBackend>(WindowOptions{"test", 256, 256, false, false});
    window = backend.get();
    ASSERT_TRUE(window->Open());
    window->SetPresenter(std::make_unique<GlRenderer>());
    app = std::make_unique<App>(std::move(backend));
    GameObject& cam = app->world().CreateGameObject("Camera");
    camera = &cam.AddComponent<Camera>();
    camera->SetBackgroundColor(Color::Black());
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
  }
  void TearDown() override { app.reset(); }

  World& world() { return app->world(); }
  GameObject& Quad(Vector3 at, std::shared_ptr<Material> m, Vector3 euler = {0, 0, 0}, float size = 2) {
    GameObject& go = world().CreateGameObject("Quad");
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles(euler);
    go.AddComponent<MeshRenderer>(MeshBuilder::Quad(size, size), std::move(m));
    return go;
  }
  // Runs a frame and returns its pixels.
  const CapturedImage& Draw() {
    window->CaptureNextFrame();
    app->RunFrame();
    return window->captured();
  }
  // (x, y) in pixels from the bottom left, as the engine counts them.
  static Rgb At(const CapturedImage& img, int x, int y) {
    const size_t i =
        (static_cast<size_t>(img.height - 1 - y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) *
        4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
  }
  static void ExpectColour(Rgb got, Rgb want, int tolerance = 4) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
  }

  SdlWindowBackend* window = nullptr;
  std::unique_ptr<App> app;
  Camera* camera = nullptr;
};

TEST_F(GlRendererTest, AMeshShowsWhereTheCameraProjectsIt) {
  Quad({1, 0, 5}, Material::Unlit(Color::Red()), {}, 1);
  const auto& img = Draw();
  ASSERT_EQ(img.width, 256);
  const Vector3 centre = camera->WorldToScreenPoint({1, 0, 5});
  EXPECT_GT(centre.x, 128) << "+x is to the right";
  ExpectColour(At(img, static_cast<int>(centre.x), static_cast<int>(centre.y)), {255, 0, 0});
  ExpectColour(At(img, 20, 128), {0, 0, 0});
  const Vector3 justOutside = camera->WorldToScreenPoint({1.6f, 0, 5});
  ExpectColour(At(img, static_cast<int>(justOutside.x), static_cast<int>(justOutside.y)), {0, 0, 0});
}

TEST_F(GlRendererTest, OnlyFrontFacesShowUnlessTheMaterialIsDoubleSided) {
  auto m = Material::Unlit({0, 1, 0, 1});
  GameObject& q = Quad({0, 0, 5}, m, {0, 180, 0});  // turned away from the camera
  ExpectColour(At(Draw(), 128, 128), {0, 0, 0});
  m->SetDoubleSided(true);
  ExpectColour(At(Draw(), 128, 128), {0, 255, 0});
  q.transform().SetEulerAngles({0, 0, 0});
  m->SetDoubleSided(false);
  ExpectColour(At(Draw(), 128, 128), {0, 255, 0});
  // A closed box seen from outside shows; from inside it is culled away.
  q.SetActive(false);
  GameObject& box = world().CreateGameObject("Box");
  box.transform().SetPosition({0, 0, 5});
  box.AddComponent<MeshRenderer>(MeshBuilder::Box(), Material::Unlit({0, 0, 1, 1}));
  ExpectColour(At(Draw(), 128, 128), {0, 0, 255});
  box.transform().SetPosition({0, 0, 0});
  box.transform().SetLocalScale({4, 4, 4});
  ExpectColour(At(Draw(), 128, 128), {0, 0, 0});
}

TEST_F(GlRendererTest, InstancesShowEachWithItsPlaceColourAndPhaseOfTheMotion) {
  std::vector<MeshInstance> copies(2);
  copies[0].position = {-1, 0, 5};
  copies[0].color = Color::Red();
  copies[0].scale = 0.5f;
  copies[1].position = {1, 0, 5};
  copies[1].color = {0, 1, 0, 1};
  copies[1].scale = 0.5f;
  copies[1].phase = 0.5f;  // at the top of its hop while the first is on the ground
  GameObject& go = world().CreateGameObject("Copies");
  auto& fans = go.AddComponent<InstancedMeshRenderer>(
      MeshBuilder::Quad(1, 1), Material::Unlit(Color::White()), InstanceBuffer::Create(copies));
  const auto px = [this](Vector3 p) {
    const Vector3 s = camera->WorldToScreenPoint(p);
    return std::pair{static_cast<int>(s.x), static_cast<int>(s.y)};
  };
  const auto [lx, ly] = px({-1, 0, 5});
  const auto [rx, ry] = px({1, 0, 5});
  const auto [ux, uy] = px({1, 1, 5});
  const CapturedImage& still = Draw();
  ExpectColour(At(still, lx, ly), {255, 0, 0});
  ExpectColour(At(still, rx, ry), {0, 255, 0});
  ExpectColour(At(still, 128, 128), {0, 0, 0});

  fans.SetMotion({.time = 0, .rate = 0, .lift = 1});
  const CapturedImage& hop = Draw();
  ExpectColour(At(hop, lx, ly), {255, 0, 0});
  ExpectColour(At(hop, rx, ry), {0, 0, 0});
  ExpectColour(At(hop, ux, uy), {0, 255, 0});
}

TEST_F(GlRendererTest, TexturesStandUprightAndShiftByTheirOffset) {
  // Two rows (red on top, blue below) by two columns (left dark, right light).
  auto t = Texture::FromPixels(2, 2, {128, 0, 0, 255, 255, 0, 0, 255, 0, 0, 128, 255, 0, 0, 255, 255});
  t->SetFilter(Texture::Filter::Nearest);
  t->SetWrap(Texture::Wrap::Repeat);
  auto m = Material::Unlit(Color::White(), t);
  Quad({0, 0, 2}, m, {}, 1);
  const Vector3 topLeft = camera->WorldToScreenPoint({-0.25f, 0.25f, 2});
  const Vector3 bottomRight = camera->WorldToScreenPoint({0.25f, -0.25f, 2});
  const auto& img = Draw();
  ExpectColour(At(img, static_cast<int>(topLeft.x), static_cast<int>(topLeft.y)), {128, 0, 0});
  ExpectColour(At(img, static_cast<int>(bottomRight.x), static_cast<int>(bottomRight.y)), {0, 0, 255});
  m->SetMainTextureOffset({0.5f, 0.5f});
  const auto& shifted = Draw();
  ExpectColour(At(shifted, static_cast<int>(topLeft.x), static_cast<int>(topLeft.y)), {0, 0, 255});
  // New pixels reach the screen on the next frame.
  t->SetPixels(std::vector<std::uint8_t>(16, 255));
  ExpectColour(At(Draw(), static_cast<int>(topLeft.x), static_cast<int>(topLeft.y)), {255, 255, 255});
}

// New glyphs in an atlas page reach the GPU as the rows they touched: those rows show at their place,
// and rows outside the edit are not copied again.
TEST_F(GlRendererTest, EditedRowsReachTheScreenWithoutTheRestOfTheTexture) {
  // Four rows from the top: red, red, blue, blue.
  std::vector<std::uint8_t> pixels;
  for (int row = 0; row < 4; ++row) {
    const std::uint8_t r = row < 2 ? 255 : 0, b = row < 2 ? 0 : 255;
    for (int col = 0; col < 2; ++col) pixels.insert(pixels.end(), {r, 0, b, 255});
  }
  auto t = Texture::FromPixels(2, 4, std::move(pixels));
  t->SetFilter(Texture::Filter::Nearest);
  Quad({0, 0, 2}, Material::Unlit(Color::White(), t), {}, 1);
  const Vector3 top = camera->WorldToScreenPoint({0, 0.375f, 2});     // row 0
  const Vector3 bottom = camera->WorldToScreenPoint({0, -0.375f, 2});  // row 3
  auto at = [&](const CapturedImage& img, const Vector3& p) {
    return At(img, static_cast<int>(p.x), static_cast<int>(p.y));
  };
  ExpectColour(at(Draw(), top), {255, 0, 0});

  t->EditRows(3, 4, [](std::vector<std::uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i + 1] = 255;  // every row gains green...
  });
  const auto& img = Draw();
  ExpectColour(at(img, bottom), {0, 255, 255});  // ...and the edited row shows it
  ExpectColour(at(img, top), {255, 0, 0});       // the rest of the texture was not copied again
}

TEST_F(GlRendererTest, TransparentSurfacesBlendFarToNearOverWhatIsBehind) {
  Quad({0, 0, 20}, Material::Unlit({0, 0, 1, 1}), {}, 40);
  // Made near first, so only sorting puts the far one underneath.
  Quad({0, 0, 5}, Material::Transparent({0, 1, 0, 0.5f}));
  Quad({0, 0, 10}, Material::Transparent({1, 0, 0, 0.5f}), {}, 4);
  // Blue, then red at half, then green at half over that.
  ExpectColour(At(Draw(), 128, 128), {64, 128, 64}, 6);
}

TEST_F(GlRendererTest, LitSurfacesAreBrightFacingTheLightAndAmbientAway) {
  Quad({0, 0, 5}, Material::Lit(Color::White()));
  GameObject& sun = world().CreateGameObject("Sun");
  Light& light = sun.AddComponent<Light>();
  light.SetIntensity(0.8f);
  // Shining along +z: onto the quad's front, which faces the camera.
  ExpectColour(At(Draw(), 128, 128), {255, 255, 255}, 3);
  sun.transform().SetEulerAngles({0, 180, 0});
  ExpectColour(At(Draw(), 128, 128), {51, 51, 51}, 3);
}

TEST_F(GlRendererTest, TheOverlayDrawsOverTheSceneFromTheBottomLeftInsideItsClip) {
  Quad({0, 0, 5}, Material::Unlit(Color::Red()), {}, 20);
  struct Overlay : Component {
    void OnGUI() override {
      Quad2D corner;
      corner.min = {0, 0};
      corner.max = {50, 50};
      corner.color = {0, 1, 0, 1};
      DrawList2D::Frame().AddQuad(corner);
      Quad2D clipped;
      clipped.min = {100, 100};
      clipped.max = {200, 200};
      clipped.color = {0, 0, 1, 1};
      clipped.clipped = true;
      clipped.clip = {100, 100, 50, 50};
      DrawList2D::Frame().AddQuad(clipped);
    }
  };
  world().CreateGameObject("Overlay").AddComponent<Overlay>();
  const auto& img = Draw();
  ExpectColour(At(img, 10, 10), {0, 255, 0});
  ExpectColour(At(img, 10, 245), {255, 0, 0});
  ExpectColour(At(img, 120, 120), {0, 0, 255});
  ExpectColour(At(img, 170, 170), {255, 0, 0});
  EXPECT_TRUE(DrawList2D::Frame().quads().empty()) << "drawn and cleared";
}

// A scene loaded in stages: while the old scene goes and the new one wakes and starts, the window keeps
// the old scene's last picture (held frames draw nothing), and the new scene shows once it has started.
TEST_F(GlRendererTest, AStagedSwitchShowsTheLastPictureUntilTheNewSceneHasStarted) {
  // A corner of overlay in the scene's second colour, drawn each frame as the UI draws.
  struct Corner : Behaviour {
    explicit Corner(Color c) : colour(c) {}
    void OnGUI() override {
      Quad2D quad;
      quad.max = {64, 64};
      quad.color = colour;
      DrawList2D::Frame().AddQuad(quad);
    }
    Color colour;
  };
  const auto scene = [](Color colour, Color corner) {
    return [colour, corner](World& w) {
      w.CreateGameObject("Camera").AddComponent<Camera>().SetBackgroundColor(Color::Black());
      w.CreateGameObject("Corner").AddComponent<Corner>(corner);
      GameObject& quad = w.CreateGameObject("Quad");
      quad.transform().SetPosition({0, 0, 5});
      quad.AddComponent<MeshRenderer>(MeshBuilder::Quad(8, 8), Material::Unlit(colour));
      for (int i = 0; i < 6; ++i) w.CreateGameObject("Part").AddComponent<MeshRenderer>();
    };
  };
  SceneManager::Register("RedStaged", 40, scene(Color::Red(), Color{0, 1, 0, 1}));
  SceneManager::Register("BlueStaged", 41, scene(Color{0, 0, 1, 1}, Color::White()));
  double clock = 0;
  world().SetStagedLoads(2, [&clock] { return ++clock; });
  SceneManager::LoadScene("RedStaged");
  for (int i = 0; i < 60 && (SceneManager::activeSceneName() != "RedStaged" || world().stagingScene()); ++i) Draw();
  ExpectColour(At(Draw(), 128, 128), {255, 0, 0});

  SceneManager::LoadScene("BlueStaged");
  int held = 0;
  for (int i = 0; i < 60; ++i) {
    const CapturedImage& img = Draw();
    if (!world().stagingScene() && !world().heldFrame()) {
      ExpectColour(At(img, 128, 128), {0, 0, 255});
      ExpectColour(At(img, 32, 32), {255, 255, 255});
      break;
    }
    if (world().heldFrame()) {
      ++held;
      continue;
    }
    ExpectColour(At(img, 128, 128), {255, 0, 0});
    ExpectColour(At(img, 32, 32), {0, 255, 0});
  }
  EXPECT_GT(held, 1);
  const CapturedImage& after = Draw();
  ExpectColour(At(after, 128, 128), {0, 0, 255});
  ExpectColour(At(after, 32, 32), {255, 255, 255});
}

}  // namespace
}  // namespace engine
