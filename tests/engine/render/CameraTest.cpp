/*
 * Checks the camera's mapping between world and screen: known points, round trips, rays, the
 * viewport rectangle and the choice of main camera. MakeCamera places each camera in the fixture's
 * World, and the projection takes its size from the static Screen. Screen points are pixels from
 * the bottom left, with depth in z.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(540, 960); }
  // One test turns the screen to 960 x 540, and the static size would otherwise carry over into
  // later suites.
  void TearDown() override { Screen::SetSize(540, 960); }

  Camera& MakeCamera(Vector3 position, Vector3 euler) {
    GameObject& go = world.CreateGameObject("Camera");
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    return go.AddComponent<Camera>();
  }

  World world;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, AxesLandOnTheScreenAsTheWorldFrameSays) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  // Straight ahead is the middle; +x is right, +y is up; z of a screen point is depth.
  ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {270, 480, 10}, 1e-3f);
  EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 270);
  EXPECT_GT(cam.WorldToScreenPoint({0, 1, 10}).y, 480);
  // The top of a 60 degree field of view meets the top edge.
  const float top = 10 * std::tan(30 * Mathf::Deg2Rad);
  EXPECT_NEAR(cam.WorldToScreenPoint({0, top, 10}).y, 960, 1e-2f);
  // Half the view's width is half its height times the aspect: 5.77 * 0.5625 is about 3.25 units
  // at depth 10.
  const float right = top * 540.0f / 960.0f;
  EXPECT_NEAR(cam.WorldToScreenPoint({right, 0, 10}).x, 540, 1e-2f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  struct Case {
    bool orthographic;
    Vector3 position, euler;
  };
  const Case cases[] = {
      {false, {0, 0, 0}, {0, 0, 0}},
      {false, {0, 2.2f, -27}, {6, 0, 0}},
      {false, {3, 1, 2}, {20, -35, 10}},
      {true, {0, 5, -10}, {30, 0, 0}},
  };
  const Vector3 screens[] = {{270, 480, 5}, {0, 0, 0.3f}, {540, 960, 40}, {100, 800, 12.5f}};
  for (const Case& c : cases) {
    // Cameras from earlier cases stay in the world, which does no harm because the conversions are
    // called on this one directly.
    Camera& cam = MakeCamera(c.position, c.euler);
    cam.SetOrthographic(c.orthographic);
    for (const Vector3& s : screens) {
      // The tolerance grows with depth, from 0.002 up to depth 1 to 0.08 at depth 40, because
      // float error grows with it.
      ExpectNear(cam.WorldToScreenPoint(cam.ScreenToWorldPoint(s)), s, 2e-3f * std::max(1.0f, s.z));
    }
    const Vector3 world{0.7f, 1.3f, 15};
    const Vector3 s = cam.WorldToScreenPoint(world);
    if (s.z > 0) ExpectNear(cam.ScreenToWorldPoint(s), world, 1e-3f);
  }
}

TEST_F(CameraTest, ScreenPointRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
  Camera& cam = MakeCamera({0, 2, -20}, {6, 10, 0});
  const Vector3 target{1.5f, 0.8f, 0};
  const Vector3 s = cam.WorldToScreenPoint(target);
  const Ray ray = cam.ScreenPointToRay(s);
  EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
  // Measured along forward, not along the ray: away from the middle of the view the origin is
  // farther from the camera than nearClipPlane, yet at the same depth.
  EXPECT_NEAR(glm::dot(ray.origin - cam.transform().position(), cam.transform().forward()),
              cam.nearClipPlane(), 1e-4f);
  // With a unit direction this is the distance to the ray's closest point to the target, so a ray
  // that missed would fail the comparison.
  const float along = glm::dot(target - ray.origin, ray.direction);
  ExpectNear(ray.GetPoint(along), target, 1e-3f);
  // The middle of the screen looks along the camera's forward.
  const Ray centre = cam.ScreenPointToRay({270, 480, 0});
  ExpectNear(centre.direction, cam.transform().forward(), 1e-5f);
}

TEST_F(CameraTest, AspectAndViewportFollowTheScreenAndTheRect) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_NEAR(cam.aspect(), 540.0f / 960.0f, 1e-6f);
  Screen::SetSize(960, 540);
  cam.SetRect({0.5f, 0, 0.5f, 1});
  const Rect r = cam.pixelRect();
  EXPECT_EQ(r.x, 480);
  EXPECT_EQ(r.width, 480);
  // The right half spans x 480 to 960, so a point straight ahead lands in its middle, 480 + 240 =
  // 720.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, 3}).x, 720, 1e-3f);
}

TEST_F(CameraTest, MainIsTheCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& other = MakeCamera({0, 0, 0}, {0, 0, 0});
  // An untagged camera serves as main while no enabled camera has the tag, both here and after the
  // tagged one is disabled.
  EXPECT_EQ(Camera::main(), &other);
  Camera& tagged = MakeCamera({0, 0, 0}, {0, 0, 0});
  tagged.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &other);
}

}  // namespace
}  // namespace engine
