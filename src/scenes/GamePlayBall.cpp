/*
 * Builds the ball and hands its pieces to the Shoot component that will drive it. The ball object
 * carries the body, collider, trail and Shoot, while its mesh is a child and its parent is a
 * pivot. Shoot receives pointers to these parts, and BallParts returns the ones that other
 * builders need.
 */
#include "engine/core/Engine.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureGenerator.h"
#include "engine/render/TrailRenderer.h"
#include "physics/Shoot.h"
#include "scenes/GamePlayLayout.h"
#include "scenes/GamePlayParts.h"
#include "scenes/PropBuilder.h"

namespace freekick::gameplay {
namespace {

engine::Transform* Marker(engine::World& world, const char* name) {
  return &world.CreateGameObject(name).transform();
}

// The streak starts as wide as the ball and narrows to nothing while it fades out. Shoot keeps the
// pointer to it.
void AddTrail(engine::GameObject& ball, Shoot& shoot) {
  auto& trail = ball.AddComponent<engine::TrailRenderer>();
  trail.SetTime(kTrailSeconds);
  trail.SetStartWidth(2.0f * kBallRadius);
  trail.SetEndWidth(0.0f);
  trail.SetStartColor({1, 1, 1, 0.55f});
  trail.SetEndColor({1, 1, 1, 0});
  trail.SetMinVertexDistance(0.05f);
  shoot._effect = &trail;
}

}  // namespace

BallParts BuildBall(engine::World& world) {
  BallParts parts;
  // The pivot sits at the goal centre; each turn turns it so its z axis runs from the spot to the goal.
  engine::GameObject& pivot = world.CreateGameObject("BallPivot");
  // Parented to the pivot, so the ball's local position is measured along the axes the pivot is
  // turned to.
  engine::GameObject& ball = world.CreateGameObject("Ball", &pivot.transform());
  ball.SetTag("Ball");
  auto& body = ball.AddComponent<engine::Rigidbody>();
  body.SetMass(kBallMass);
  body.SetDrag(kBallDrag);
  body.SetAngularDrag(kBallAngularDrag);
  // Sweeps the ball's path between physics steps; otherwise a fast shot could pass through
  // something as thin as a net panel.
  body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  auto& collider = ball.AddComponent<engine::SphereCollider>();
  collider.SetRadius(kBallRadius);
  engine::PhysicMaterial leather;
  leather.bounciness = kBallBounciness;
  leather.dynamicFriction = leather.staticFriction = kBallFriction;
  collider.SetMaterial(leather);

  auto skin = engine::Material::Lit(
      engine::Color::White(),
      engine::TextureGenerator::Checker(64, 6, engine::Color::White(), {0.12f, 0.12f, 0.14f, 1}));
  skin->SetSpecular(0.3f);
  PropBuilder::Visual(world, "BallMesh", &ball.transform(), {0, 0, 0},
                      engine::MeshBuilder::Sphere(kBallRadius), skin);

  auto& shoot = ball.AddComponent<Shoot>();
  shoot._ball = &body;
  shoot._ballParent = &pivot.transform();
  shoot._ballControlLimit = kBallControlLimit;
  shoot._enableTouch = true;
  AddTrail(ball, shoot);

  // A separate root object, not a child of the ball, so it does not spin with the ball as it
  // rolls. Its size is one and a half ball diameters.
  engine::GameObject& shadow = world.CreateGameObject("BallShadow");
  shadow.AddComponent<engine::BlobShadow>().SetSize(3.0f * kBallRadius);
  shoot._ballShadow = &shadow.transform();

  // Two free markers: Shoot is given the current target here, while the previous one is just
  // returned in the parts.
  parts.ballTarget = Marker(world, "BallTarget");
  parts.ballTargetPrevious = Marker(world, "BallTargetPrevious");
  shoot._ballTarget = parts.ballTarget;
  parts.shoot = &shoot;
  parts.body = &body;
  return parts;
}

}  // namespace freekick::gameplay
