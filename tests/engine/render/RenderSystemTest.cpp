/*
 * Checks what RenderSystem puts into a frame: which objects are drawn, in what order, with which
 * matrices, viewports and lights. Most tests place objects in the fixture's world and call Build
 * directly, without any GL or window. The last two also step the world, because they depend on
 * when in a frame things happen: the render phase against the later destruction of an object, and
 * a scene load spread over several frames.
 */
#include <gtest/gtest.h>

#include "engine/TestWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

class RenderSystemTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    GameObject& cam = Make("Camera");
    camera = &cam.AddComponent<Camera>();
  }
  MeshRenderer& Cube(const std::string& name, Vector3 at, std::shared_ptr<Material> material) {
    GameObject& go = Make(name);
    go.transform().SetPosition(at);
    return go.AddComponent<MeshRenderer>(cube, std::move(material));
  }
  // Builds at the same 540 by 960 that SetUp gives the screen, so viewport numbers can be worked
  // out from those sizes.
  const RenderFrame& Build() { return world.System<RenderSystem>().BuildFrame(540, 960); }
  // Each call builds a new frame, so it sees changes made since the last one. Only the first pass
  // is looked at, which is enough while the fixture's camera is the only one.
  std::vector<const Mesh*> Drawn() {
    std::vector<const Mesh*> out;
    const CameraPass& p = Build().passes[0];
    for (const DrawCall& c : p.opaque) out.push_back(c.mesh.get());
    for (const DrawCall& c : p.transparent) out.push_back(c.mesh.get());
    return out;
  }

  Camera* camera = nullptr;
  std::shared_ptr<Mesh> cube = MeshBuilder::Box();
  std::shared_ptr<Material> red = Material::Lit(Color::Red());
};

TEST_F(RenderSystemTest, OnlyLiveRenderersInFrontOfTheCameraAndOnItsLayersAreDrawn) {
  MeshRenderer& r = Cube("Cube", {0, 0, 5}, red);
  EXPECT_EQ(Drawn().size(), 1u);

  // Each step undoes the one before it, so every empty result has a single cause.
  r.SetEnabled(false);
  EXPECT_TRUE(Drawn().empty()) << "a switched-off renderer";
  r.SetEnabled(true);
  r.gameObject().SetActive(false);
  EXPECT_TRUE(Drawn().empty()) << "an inactive object";
  r.gameObject().SetActive(true);
  r.transform().SetPosition({0, 0, -5});
  EXPECT_TRUE(Drawn().empty()) << "behind the camera";
  r.transform().SetPosition({0, 0, 2000});
  EXPECT_TRUE(Drawn().empty()) << "beyond the far plane";
  r.transform().SetPosition({0, 0, 5});
  r.gameObject().SetLayer(8);
  // Clears bit 8 alone. The cube stays on layer 8 to the end, so its return under the full mask
  // shows that the mask was what hid it.
  camera->SetCullingMask(~(1 << 8));
  EXPECT_TRUE(Drawn().empty()) << "on a layer the camera leaves out";
  camera->SetCullingMask(~0);
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(RenderSystemTest, TransparentDrawsComeFarToNearAndOpaqueOnesGroupByMaterial) {
  auto glass = Material::Transparent({1, 1, 1, 0.5f});
  auto blue = Material::Lit({0, 0, 1, 1});
  // Made at depths 4, 30 and 12, so neither the order of making nor its reverse gives the expected
  // 30, 12, 4.
  Cube("Near", {0, 0, 4}, glass);
  Cube("Far", {0, 0, 30}, glass);
  Cube("Middle", {1, 0, 12}, glass);
  Cube("A", {-1, 0, 6}, red);
  Cube("B", {1, 0, 6}, blue);
  Cube("C", {0, 1, 7}, red);
  const CameraPass& p = Build().passes[0];
  ASSERT_EQ(p.transparent.size(), 3u);
  EXPECT_GT(p.transparent[0].depth, p.transparent[1].depth);
  EXPECT_GT(p.transparent[1].depth, p.transparent[2].depth);
  EXPECT_NEAR(p.transparent[2].depth, 4, 1e-4f);
  ASSERT_EQ(p.opaque.size(), 3u);
  // The two red cubes are next to each other whatever the order they were made in.
  const bool redFirst = p.opaque[0].material == red && p.opaque[1].material == red;
  // Which material comes first is left open. Only blue between the two reds fails both checks.
  const bool redLast = p.opaque[1].material == red && p.opaque[2].material == red;
  EXPECT_TRUE(redFirst || redLast);
}

TEST_F(RenderSystemTest, DrawCallsCarryTheMatricesOfTheirObject) {
  MeshRenderer& r = Cube("Cube", {2, 1, 9}, red);
  r.transform().SetLocalScale({-1, 1, 1});
  const CameraPass& p = Build().passes[0];
  ASSERT_EQ(p.opaque.size(), 1u);
  const DrawCall& c = p.opaque[0];
  // The object's origin taken through its own matrix must land where its world position lands
  // through the camera's. Scaling leaves the origin in place, so this holds in spite of the
  // negative x scale.
  const Vector4 centre = c.mvp * Vector4(0, 0, 0, 1);
  const Vector4 expected = p.viewProjection * Vector4(2, 1, 9, 1);
  EXPECT_NEAR(glm::distance(centre, expected), 0, 1e-4f);
  EXPECT_TRUE(c.mirrored) << "a negative scale turns the winding over";
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderIntoTheirRectangles) {
  GameObject& overlayCam = Make("Overlay camera");
  Camera& top = overlayCam.AddComponent<Camera>();
  top.SetDepth(5);
  top.SetClearFlags(CameraClearFlags::Depth);
  top.SetRect({0, 0.5f, 1, 0.5f});
  camera->SetDepth(1);
  const RenderFrame& f = Build();
  ASSERT_EQ(f.passCount, 2u);
  EXPECT_EQ(f.passes[0].clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(f.passes[1].clearFlags, CameraClearFlags::Depth);
  // The rectangle starts at 0.5 of the height and covers 0.5 of it: 960 * 0.5 = 480 for both.
  EXPECT_EQ(f.passes[1].viewport.y, 480);
  EXPECT_EQ(f.passes[1].viewport.height, 480);
  top.SetEnabled(false);
  EXPECT_EQ(Build().passCount, 1u);
}

TEST_F(RenderSystemTest, TheFirstLiveLightLightsTheFrame) {
  EXPECT_EQ(Build().lightColor, Color::Black());
  GameObject& sun = Make("Sun");
  sun.transform().SetEulerAngles({90, 0, 0});  // shining straight down
  Light& light = sun.AddComponent<Light>();
  light.SetColor({1, 0.5f, 0.25f, 1});
  light.SetIntensity(2);
  const RenderFrame& f = Build();
  // toLight points from the scene to the light, against the direction it shines: down becomes (0,
  // 1, 0).
  EXPECT_NEAR(glm::distance(f.toLight, Vector3(0, 1, 0)), 0, 1e-5f);
  // Intensity 2 doubles red, green and blue, giving 2, 1 and 0.5, while alpha stays 1. The result
  // may go above 1.
  EXPECT_EQ(f.lightColor, Color(2, 1, 0.5f, 1));
  light.SetEnabled(false);
  EXPECT_EQ(Build().lightColor, Color::Black());
}

// Destroys its object in the immediate pass, after the render phase has built the frame.
class DestroyInGui : public Component {
 public:
  void OnGUI() override { world().Destroy(&gameObject()); }
};

TEST_F(RenderSystemTest, BuildsInTheRenderPhaseOnlyWhileAPresenterIsAttachedAndTheFrameOutlivesItsObjects) {
  MeshRenderer& r = Cube("Doomed", {0, 0, 5}, red);
  auto mesh = MeshBuilder::Sphere();
  r.SetMesh(mesh);
  Frames(1);
  EXPECT_EQ(world.System<RenderSystem>().builtInFrame(), -1) << "headless builds nothing";

  // Attaching is not tied to this world, so it is paired with the detach below to leave later
  // tests headless.
  RenderSystem::AttachPresenter();
  r.gameObject().AddComponent<DestroyInGui>();
  // The bare pointer is kept to compare addresses. With the test's own share dropped and the
  // object destroyed during the frame, the mesh lives on only if the built frame holds a share of
  // it. The renderer reference r must not be used after that frame either.
  const Mesh* raw = mesh.get();
  mesh.reset();
  Frames(1);
  RenderSystem::DetachPresenter();
  const RenderSystem& rs = world.System<RenderSystem>();
  EXPECT_EQ(rs.builtInFrame(), world.clock().frameCount);
  EXPECT_EQ(world.Find("Doomed"), nullptr);
  ASSERT_EQ(rs.frame().passes[0].opaque.size(), 1u);
  EXPECT_EQ(rs.frame().passes[0].opaque[0].mesh.get(), raw);
  EXPECT_FALSE(rs.frame().passes[0].opaque[0].mesh->vertices().empty()) << "still there to draw";
}

// A scene built over frames while another is on screen lights itself, not the one on screen.
TEST_F(RenderSystemTest, AStagedScenesAmbientLightTakesEffectWhenItIsShown) {
  const Color before = RenderSettings::ambientLight();
  const Color lit{0.1f, 0.2f, 0.3f, 1};
  SceneManager::Register("Lit", 7, [lit](World& w) {
    RenderSettings::SetAmbientLight(lit);
    for (int i = 0; i < 4; ++i) w.CreateGameObject("part");
  });
  // A made-up clock that moves on by one at each reading keeps the machine's speed out of the
  // test. The load must still be under way after one frame for the first ambient check to mean
  // anything.
  double clock = 0;
  world.SetStagedLoads(1, [&clock] { return ++clock; });
  SceneManager::LoadScene("Lit");
  Frames(1);
  ASSERT_TRUE(world.stagingScene());
  EXPECT_EQ(Build().ambient, before);
  // The limit of 20 frames turns a load that never finishes into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 20 && world.stagingScene(); ++i) Frames(1);
  ASSERT_FALSE(world.stagingScene());
  EXPECT_EQ(Build().ambient, lit);
  // Puts the old ambient light back so that the scene's colour doesn't carry over into other
  // tests.
  RenderSettings::SetAmbientLight(before);
}

}  // namespace
}  // namespace engine
