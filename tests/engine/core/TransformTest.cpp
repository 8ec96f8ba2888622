/*
 * Pins down how a tree of transforms behaves: conversion between local and world space,
 * reparenting, aiming, and lookup by path. Objects come from the fixture's Make, which optionally
 * takes a parent, and the tests then write one transform and read the result through another.
 * Vectors are compared per component with a small tolerance, while identities such as parents and
 * found children are compared by address.
 */
#include "engine/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

class TransformTest : public TestWorld {};

static void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, ChildFollowsParentAndPointsConvertBothWays) {
  Transform& parent = Make("parent").transform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = Make("child", &parent.gameObject()).transform();
  child.SetLocalPosition({0, 0, 1});
  // Scale applies first, then rotation, then position: local (0, 0, 1) doubles to (0, 0, 2), the
  // 90 degree yaw turns it to (2, 0, 0), and the parent's x of 10 makes 12.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
  ExpectNear(parent.TransformDirection(Vec3::forward), {1, 0, 0});
  ExpectNear(parent.InverseTransformDirection({1, 0, 0}), Vec3::forward);
  ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});

  child.SetPosition({10, 5, 0});
  // The world offset of 5 is divided by the parent's scale of 2, giving 2.5.
  ExpectNear(child.localPosition(), {0, 2.5f, 0});
  ExpectNear(child.eulerAngles(), {0, 90, 0}, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseAndDeactivatesUnderInactiveParent) {
  Transform& a = Make("a").transform();
  a.SetPosition({1, 1, 1});
  Transform& b = Make("b").transform();
  b.SetPosition({0, 0, 5});
  b.SetParent(&a);
  ExpectNear(b.position(), {0, 0, 5});
  ExpectNear(b.localPosition(), {-1, -1, 4});
  a.SetParent(&b);  // would be a cycle: refused
  EXPECT_EQ(a.parent(), nullptr);

  a.gameObject().SetActive(false);
  EXPECT_FALSE(b.gameObject().activeInHierarchy());
  b.SetParent(nullptr);
  EXPECT_TRUE(b.gameObject().activeInHierarchy());
}

TEST_F(TransformTest, LookAtFacesTheTargetWithTheUpHint) {
  Transform& t = Make("eye").transform();
  t.SetPosition({0, 1, -10});
  t.LookAt(Vector3{0, 1, 0});
  ExpectNear(t.forward(), Vec3::forward);
  t.LookAt(Vector3{5, 1, -10}, Vec3::up);
  ExpectNear(t.forward(), Vec3::right);
  ExpectNear(t.up(), Vec3::up);
}

TEST_F(TransformTest, FindChildByPathAndSiblingOrder) {
  GameObject& root = Make("root");
  GameObject& arm = Make("arm", &root);
  Make("hand", &arm);
  Make("leg", &root);
  EXPECT_EQ(&root.transform().Find("arm/hand")->gameObject(), world.Find("hand"));
  EXPECT_EQ(root.transform().Find("arm/foot"), nullptr);
  // Moving arm to the end shifts leg to index 0, so arm is found at index 1.
  arm.transform().SetAsLastSibling();
  EXPECT_EQ(root.transform().GetChild(1), &arm.transform());
}
