/*
 * Ties a collider's enabled time to the PhysicsWorld system: enabling registers it, disabling
 * unregisters it. Setters store their value first and then ask for a refresh. While record_ is
 * null they only store, and attachedRigidbody searches the object and its parents instead of
 * reading the record.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  GeometryChanged();
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  GeometryChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (record_) return record_->body ? record_->body->rigidbody : nullptr;
  return GetComponentInParent<Rigidbody>();
}

Vector3 Collider::worldCenter() const {
  return transform().TransformPoint(center_);
}

Vector3 Collider::ClosestPoint(const Vector3& worldPoint) const {
  const Transform& t = transform();
  ColliderShape geometry = shape().ScaledBy(t.lossyScale());
  // worldCenter() already contains the scaled offset, so leaving it in the geometry would count it
  // twice.
  geometry.center = Vector3(0, 0, 0);
  const Vector3 origin = worldCenter();
  const Quaternion rotation = t.rotation();
  const Vector3 local = glm::inverse(rotation) * (worldPoint - origin);
  return origin + rotation * geometry.ClosestLocalPoint(local);
}

void Collider::OnEnable() {
  world().System<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
  if (record_) world().System<PhysicsWorld>().Unregister(*this);
}

void Collider::GeometryChanged() {
  if (record_) world().System<PhysicsWorld>().Refresh(*this);
}

}  // namespace engine
