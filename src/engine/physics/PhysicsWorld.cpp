/*
 * Runs one world's physics by joining a PhysicsScene, which holds the Bullet objects, to a
 * ContactReporter. FixedStep drives both in a fixed order, and the queries and registration calls
 * pass straight to the scene. Colliders and rigidbodies must be registered before settings on them
 * take effect.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World&)
    : scene_(std::make_unique<PhysicsScene>()), reporter_(std::make_unique<ContactReporter>()) {
  // The scene calls this while the record still exists, so the reporter can drop it before it is
  // freed.
  scene_->SetRemovalListener([this](const ColliderRecord& rec) { reporter_->Forget(rec); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(double dt) {
  // Changes by game code go into Bullet before the step, and the new poses come back before the
  // reporter runs, so contacts are delivered with transforms already up to date.
  scene_->SyncForStep();
  scene_->Step(static_cast<float>(dt));
  scene_->Pull();
  reporter_->Collect(*scene_);
  reporter_->Deliver();
}

Vector3 PhysicsWorld::gravity() const {
  return scene_->gravity();
}
void PhysicsWorld::SetGravity(const Vector3& gravity) {
  scene_->SetGravity(gravity);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  return PhysicsQueries::Raycast(*scene_, ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return PhysicsQueries::RaycastAll(*scene_, ray, maxDistance, layerMask);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, int layerMask) {
  return PhysicsQueries::OverlapSphere(*scene_, centre, radius, layerMask);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // SetIgnored fails when either collider has no record in a scene, meaning it is not registered.
  if (!scene_->SetIgnored(a, b, ignore)) Log::Warning("IgnoreCollision needs two live colliders");
}
bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return scene_->IsIgnored(a, b);
}

size_t PhysicsWorld::colliderCount() const {
  return scene_->colliders().size();
}
size_t PhysicsWorld::bodyCount() const {
  return scene_->bodies().size();
}
size_t PhysicsWorld::touchingPairCount() const {
  return reporter_->touchingCount();
}

void PhysicsWorld::Register(Collider& collider) {
  scene_->AddCollider(collider);
}
void PhysicsWorld::Unregister(Collider& collider) {
  scene_->RemoveCollider(collider);
}
void PhysicsWorld::Refresh(Collider& collider) {
  scene_->ColliderChanged(collider);
}
void PhysicsWorld::Register(Rigidbody& rigidbody) {
  scene_->AddBody(rigidbody);
}
// The body's last velocities are saved into the rigidbody, and its colliders move to the next
// registered rigidbody above them or stand alone.
void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
  scene_->RemoveBody(rigidbody);
}
// Only marks the body dirty; the rebuild waits for the next sync.
void PhysicsWorld::Refresh(Rigidbody& rigidbody) {
  scene_->BodyChanged(rigidbody);
}
// Takes effect at once without a rebuild, and wakes the body.
void PhysicsWorld::RefreshSettings(Rigidbody& rigidbody) {
  scene_->BodySettingsChanged(rigidbody);
}

}  // namespace engine
