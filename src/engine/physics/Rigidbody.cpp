/*
 * Forwards a body's settings, velocities and forces to its Bullet body while `record_` is set, and
 * falls back to the component's own fields or its transform while it is not. Mass, kinematic and
 * detection mode changes go through the physics world's Refresh, while drag, gravity and
 * constraints go through RefreshSettings. Velocities take effect on the Bullet body at once, but
 * MovePosition and MoveRotation on a live body leave a pending pose for the physics side to pick
 * up. Forces pass through PushedBody, which drops them for kinematic bodies and bodies out of the
 * world.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Bullet treats a mass of zero as an immovable body, so SetMass stops just above it.
constexpr float kMinMass = 1e-7f;

btRigidBody* BodyOf(const BodyRecord* record) {
  return record ? record->body.get() : nullptr;
}

// Impulse and VelocityChange act at once; Acceleration and VelocityChange are scaled by the mass (or the
// inertia, for torques) so the body's own mass does not matter.
bool Instant(ForceMode mode) {
  return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}
bool IgnoresMass(ForceMode mode) {
  return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

// Settings made while the body is out of the world are kept in the component.
Vector3 ReadVector(const BodyRecord* record, const btVector3& (btRigidBody::*get)() const,
                   const Vector3& kept) {
  const btRigidBody* body = BodyOf(record);
  return body ? ToVec((body->*get)()) : kept;
}

// Writes to the live body, or to `kept` when there is none. The lock factors hold 0 for a frozen
// axis, so with factors (1, 0, 1) a value of (3, 4, 5) is stored as (3, 0, 5). `kept` is left as
// it was while the body is live.
void WriteVector(BodyRecord* record, const Vector3& value, Vector3& kept,
                 void (btRigidBody::*set)(const btVector3&),
                 const btVector3& (btRigidBody::*lockedAxes)() const) {
  btRigidBody* body = BodyOf(record);
  if (!body) {
    kept = value;
    return;
  }
  (body->*set)(ToBt(value) * (body->*lockedAxes)());
  // A sleeping body is not integrated, so without this the new velocity would have no visible
  // effect.
  body->activate(true);
}

// The body's inertia tensor in world space, for torques that ignore it.
btMatrix3x3 WorldInertia(const btRigidBody& body) {
  // Bullet stores the inverse inertia per local axis, with 0 for an axis that cannot turn. Such an
  // axis stays 0 here instead of dividing by zero: (2, 4, 0) becomes (0.5, 0.25, 0).
  const btVector3 inv = body.getInvInertiaDiagLocal();
  const btVector3 local(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                        inv.z() > 0 ? 1 / inv.z() : 0);
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  // R * I * R^T: turn a world torque into the body's axes, scale it there, and turn it back.
  return basis.scaled(local) * basis.transpose();
}
}  // namespace

void Rigidbody::SetMass(float mass) {
  mass_ = std::max(kMinMass, mass);
  if (record_) world().System<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(0.0f, drag);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity_ = value;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  if (record_) world().System<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
  maxAngularVelocity_ = std::max(0.0f, value);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  if (detectionMode_ == mode) return;
  detectionMode_ = mode;
  if (record_) world().System<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  // Must come before the velocity writes, because WriteVector multiplies by the lock factors the
  // body holds at that moment.
  SettingsChanged();
  // Frozen axes stop at once, not only against later forces.
  SetVelocity(velocity());
  SetAngularVelocity(angularVelocity());
}

void Rigidbody::SettingsChanged() {
  if (record_) world().System<PhysicsWorld>().RefreshSettings(*this);
}

Vector3 Rigidbody::velocity() const {
  return ReadVector(record_, &btRigidBody::getLinearVelocity, velocity_);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  WriteVector(record_, velocity, velocity_, &btRigidBody::setLinearVelocity, &btRigidBody::getLinearFactor);
}

Vector3 Rigidbody::angularVelocity() const {
  return ReadVector(record_, &btRigidBody::getAngularVelocity, angularVelocity_);
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  WriteVector(record_, velocity, angularVelocity_, &btRigidBody::setAngularVelocity,
              &btRigidBody::getAngularFactor);
}

Vector3 Rigidbody::position() const {
  return transform().position();
}
Quaternion Rigidbody::rotation() const {
  return transform().rotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (record_) {
    // Only the last position set before the step counts, and position() keeps returning the
    // transform's current one until then.
    pendingPosition_ = position;
  } else {
    transform().SetPosition(position);
  }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (record_) {
    pendingRotation_ = glm::normalize(rotation);
  } else {
    transform().SetRotation(rotation);
  }
}

// Wakes the body as a side effect, so call it only when a force will follow. A null result makes
// the Add methods do nothing; the force is not saved for later.
BodyRecord* Rigidbody::PushedBody() {
  if (!record_ || isKinematic_) return nullptr;
  record_->body->activate(true);
  return record_;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (BodyRecord* pushed = PushedBody()) {
    btRigidBody* body = pushed->body.get();
    // Bullet divides by the mass, so multiplying by it first cancels out: an acceleration of 3 on
    // a mass of 2 is passed as a force of 6.
    const btVector3 f = IgnoresMass(mode) ? ToBt(force) * mass_ : ToBt(force);
    Instant(mode) ? body->applyCentralImpulse(f) : body->applyCentralForce(f);
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (BodyRecord* pushed = PushedBody()) {
    btRigidBody* body = pushed->body.get();
    const btVector3 t = IgnoresMass(mode) ? WorldInertia(*body) * ToBt(torque) : ToBt(torque);
    Instant(mode) ? body->applyTorqueImpulse(t) : body->applyTorque(t);
  }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (BodyRecord* pushed = PushedBody()) {
    btRigidBody* body = pushed->body.get();
    const btVector3 f = IgnoresMass(mode) ? ToBt(force) * mass_ : ToBt(force);
    // Bullet wants the point relative to the centre of mass, in world axes. A force whose line
    // misses that centre also spins the body.
    const btVector3 arm = ToBt(position) - body->getCenterOfMassPosition();
    Instant(mode) ? body->applyImpulse(f, arm) : body->applyForce(f, arm);
  }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  // Uses BodyOf rather than PushedBody so that a sleeping body out of range is not woken.
  const btRigidBody* body = BodyOf(record_);
  if (!body || isKinematic_) return;
  const Vector3 centre = ToVec(body->getCenterOfMassPosition());
  const float distance = glm::length(centre - position);
  if (radius > 0 && distance >= radius) return;
  // With radius 4 and distance 1 the fall-off is 0.75, so a force of 10 pushes with 7.5. The
  // return above keeps it from going negative.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  const Vector3 direction = SafeNormalize(centre - (position - Vector3(0, upwardsModifier, 0)));
  AddForce(direction * (force * falloff), mode);
}

void Rigidbody::Sleep() {
  btRigidBody* body = BodyOf(record_);
  if (!body || isKinematic_) return;
  // Clears the motion first, so that a later wake-up does not resume it.
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = BodyOf(record_)) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = BodyOf(record_);
  // A body Bullet merely wants to deactivate still counts as awake.
  return body && !isKinematic_ && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() {
  world().System<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
  if (record_) world().System<PhysicsWorld>().Unregister(*this);
}

}  // namespace engine
