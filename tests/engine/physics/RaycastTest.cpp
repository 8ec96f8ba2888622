/*
 * Checks physics queries and layer names against positions worked out by hand. The ray tests share
 * a row of three boxes along +z and vary distance, mask, trigger flag and layer; a separate test
 * covers a collider that hangs under a rigidbody. The closest-point tests pose one collider,
 * compare ClosestPoint with a world position and then cross-check it with OverlapSphere. In the
 * parameterised tests the table row drives everything, so a new case is a new row.
 */
#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine::test {
namespace {

constexpr int kWallLayer = 9;

// Three 1 m boxes straight ahead at 5, 10 and 15 m; the first on a game layer, the second a trigger
// when asked.
class RayScene : public PhysicsTest {
 protected:
  // The wall layer gets its name before any object uses it. Only the first box moves to that
  // layer, so a mask can drop it while the two behind it stay visible.
  void SetUp() override {
    LayerMask::Define(kWallLayer, "Wall");
    near_ = &StaticBox("Near", {0, 0, 5}, {1, 1, 1});
    near_->SetLayer(kWallLayer);
    middle_ = &StaticBox("Middle", {0, 0, 10}, {1, 1, 1});
    far_ = &StaticBox("Far", {0, 0, 15}, {1, 1, 1});
  }
  // Plain pointers to the objects StaticBox returned, filled in afresh by SetUp; the fixture never
  // deletes them.
  GameObject* near_ = nullptr;
  GameObject* middle_ = nullptr;
  GameObject* far_ = nullptr;
};

// One ray from the origin along +z. When expected is nullptr the test stops after checking for a
// miss, so distance is then ignored.
struct RayCase {
  const char* name;
  float maxDistance;
  int mask;
  bool middleIsTrigger;
  const char* expected;  // nullptr: no hit
  float distance;
};

class RayCases : public RayScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, NearestSolidHitWithinDistanceAndMask) {
  const RayCase& c = GetParam();
  // The flag is set before the cast because solid hits alone are expected: a trigger in the path
  // must let the ray through to the box behind.
  middle_->GetComponent<Collider>()->SetIsTrigger(c.middleIsTrigger);
  RaycastHit hit;
  // The direction has length 2 on purpose. The expected distances are still in metres, 4.5 and not
  // 2.25 for the first box, so the cast has to normalise it.
  const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, c.maxDistance, c.mask);
  if (!c.expected) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
  EXPECT_NEAR(hit.point.z, c.distance, 2e-3f);
  // The ray travels along +z and meets the front face, whose outward normal points back along -z.
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  // These boxes have no rigidbody, so the hit's transform is the collider's own.
  // RayHitOnAChildColliderReportsItsRigidbody covers the other branch.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.transform, &hit.collider->transform());
}

// Every bit set except bit 9, so this mask also lets in layers that the default raycast mask
// leaves out.
const int kAllButWall = ~(1 << kWallLayer);
// A box centred at 5 with half size 0.5 has its front face at 4.5, so a limit of 4.4 misses it and
// 4.6 reaches it. TriggerSkipped masks out the first box and passes through the second, leaving
// the face at 15 - 0.5 = 14.5. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayCases,
    ::testing::Values(RayCase{"Nearest", INFINITY, Physics::kDefaultRaycastLayers, false, "Near", 4.5f},
                      RayCase{"MaskSkipsLayer", INFINITY, kAllButWall, false, "Middle", 9.5f},
                      RayCase{"TriggerSkipped", INFINITY, kAllButWall, true, "Far", 14.5f},
                      RayCase{"ShortOfTheFirst", 4.4f, Physics::kAllLayers, false, nullptr, 0},
                      RayCase{"ReachesTheFirst", 4.6f, Physics::kAllLayers, false, "Near", 4.5f},
                      RayCase{"OnlyTheWallLayer", INFINITY, 1 << kWallLayer, false, "Near", 4.5f},
                      RayCase{"NothingInMask", INFINITY, 0, false, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RayScene, RaycastAllListsSolidHitsNearestFirst) {
  middle_->GetComponent<Collider>()->SetIsTrigger(true);
  // Cast backwards from z = 20, the ray meets Far at 15.5 after 4.5 m and Near at 5.5 after 14.5
  // m. That is the reverse of creation order, so the list must be sorted by distance.
  const std::vector<RaycastHit> hits = Physics::RaycastAll({{0, 0, 20}, {0, 0, -1}});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "Far");
  EXPECT_NEAR(hits[0].distance, 4.5f, 2e-3f);
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Near");
}

TEST_F(RayScene, IgnoreRaycastLayerIsSkippedByDefault) {
  // The thin pane stands in front of the first box, so whichever of the two is hit tells if the
  // pane's layer was in the mask.
  GameObject& glass = StaticBox("Glass", {0, 0, 2}, {1, 1, 0.1f});
  glass.SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, INFINITY, Physics::kAllLayers));
  EXPECT_EQ(hit.collider->gameObject().name(), "Glass");
}

TEST_F(RayScene, RaysSeeCollidersWhereGameCodeJustMovedThem) {
  // No simulation step runs between the move and the cast, so the query itself must pick up the
  // new pose. The front face is now at 3 - 0.5 = 2.5, ahead of Near at 4.5.
  far_->transform().SetPosition({0, 0, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  EXPECT_NEAR(hit.distance, 2.5f, 2e-3f);
}

TEST_F(PhysicsTest, RayHitOnAChildColliderReportsItsRigidbody) {
  GameObject& root = world.CreateGameObject("Keeper");
  root.transform().SetPosition({0, 0, 10});
  Rigidbody& rb = root.AddComponent<Rigidbody>();
  rb.SetIsKinematic(true);
  GameObject& hand = world.CreateGameObject("Hand", &root.transform());
  // The hand ends up at (1, 1, 10) in the world, so the ray from (1, 1, 0) meets the 0.2 m sphere
  // at 10 - 0.2 = 9.8.
  hand.transform().SetLocalPosition({1, 1, 0});
  SphereCollider& sphere = hand.AddComponent<SphereCollider>();
  sphere.SetRadius(0.2f);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &sphere);
  EXPECT_EQ(hit.rigidbody, &rb);
  // With a rigidbody above the collider, the hit's transform is the body's and not the child's.
  EXPECT_EQ(hit.transform, &root.transform());
  EXPECT_NEAR(hit.distance, 9.8f, 2e-3f);
  EXPECT_EQ(sphere.attachedRigidbody(), &rb);
}

TEST(LayerMaskTest, BuiltInAndDefinedLayersMapBothWays) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  LayerMask::Define(12, "Goal");
  EXPECT_EQ(LayerMask::NameToLayer("Goal"), 12);
  EXPECT_EQ(LayerMask::LayerToName(12), "Goal");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // An unknown name adds no bit. Its index is -1, which must never be used as a shift count.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Goal", "Nowhere"}), (1 << 0) | (1 << 12));
  LogCapture log;
  LayerMask::Define(3, "Stolen");  // built-in range: refused
  EXPECT_EQ(LayerMask::NameToLayer("Stolen"), -1);
  EXPECT_TRUE(log.Contains("cannot be named \"Stolen\"", LogLevel::Warning));
}

// The shape is in the object's local units, while query and expected are world positions.
struct ClosestCase {
  const char* name;
  ColliderShape shape;
  Vector3 query;
  Vector3 expected;
};

class ClosestPoints : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

// The collider's object sits at (10, 0, 0), turned 90 degrees about y and scaled by 2.
TEST_P(ClosestPoints, ClosestPointFollowsShapePoseAndScale) {
  const ClosestCase& c = GetParam();
  GameObject& go = world.CreateGameObject("Shape");
  go.transform().SetPosition({10, 0, 0});
  // This turn takes local z to world x and local x to world -z, which is why the table's long axes
  // look swapped.
  go.transform().SetEulerAngles({0, 90, 0});
  go.transform().SetLocalScale({2, 2, 2});
  Collider* collider = nullptr;
  switch (c.shape.kind) {
    case ColliderShape::Kind::Sphere: {
      auto& s = go.AddComponent<SphereCollider>();
      s.SetRadius(c.shape.radius);
      collider = &s;
      break;
    }
    case ColliderShape::Kind::Box: {
      auto& b = go.AddComponent<BoxCollider>();
      b.SetSize(c.shape.size);
      collider = &b;
      break;
    }
    case ColliderShape::Kind::Capsule: {
      auto& k = go.AddComponent<CapsuleCollider>();
      k.SetRadius(c.shape.radius);
      k.SetHeight(c.shape.height);
      k.SetDirection(c.shape.direction);
      collider = &k;
      break;
    }
  }
  // The centre is local as well, so it is scaled and turned with the object: (0, 0, 1) becomes an
  // offset of (2, 0, 0).
  collider->SetCenter(c.shape.center);
  const Vector3 p = collider->ClosestPoint(c.query);
  EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
  EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
  // A sphere around the query that reaches a millimetre past the expected point must touch the
  // collider. For a query inside the shape the distance is 0 and the margin alone is the radius.
  const std::vector<Collider*> near =
      Physics::OverlapSphere(c.query, glm::length(c.expected - c.query) + 1e-3f);
  EXPECT_EQ(near.size(), 1u) << "the overlap test agrees with the closest point";
}

// BoxEnd clamps x to 10 + 4 = 14. CapsuleSide keeps z = 0.5 because it lies within the segment
// from -1 to 1, while CapsuleCap ends at 1 + 1 = 2, segment plus radius.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPoints,
    ::testing::Values(
        // Radius 0.5 scaled to 1, centre (0, 0, 1) local = (2, 0, 0) world offset.
        ClosestCase{"SphereOutside", ColliderShape::Sphere({0, 0, 1}, 0.5f), {12, 5, 0}, {12, 1, 0}},
        ClosestCase{
            "SphereInsideIsThePoint", ColliderShape::Sphere({0, 0, 1}, 0.5f), {12, 0.5f, 0}, {12, 0.5f, 0}},
        // Box 1 x 1 x 4 local -> 2 x 2 x 8 world, its long local z along world x.
        ClosestCase{"BoxEnd", ColliderShape::Box({0, 0, 0}, {1, 1, 4}), {30, 0, 0}, {14, 0, 0}},
        ClosestCase{"BoxCorner", ColliderShape::Box({0, 0, 0}, {1, 1, 4}), {20, 9, 9}, {14, 1, 1}},
        // Capsule along local x (world -z): radius 1, half segment 1 in world units.
        ClosestCase{
            "CapsuleSide", ColliderShape::Capsule({0, 0, 0}, 0.5f, 2, 0), {10, 5, 0.5f}, {10, 1, 0.5f}},
        ClosestCase{"CapsuleCap", ColliderShape::Capsule({0, 0, 0}, 0.5f, 2, 0), {10, 0, 9}, {10, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
