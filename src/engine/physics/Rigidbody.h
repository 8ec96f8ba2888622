#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct BodyRecord;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic };
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// A simulated body. The colliders on its object and on children (down to the next Rigidbody) form its
// shape; its centre of mass is its transform's origin. Settings made before the body is live are kept
// and applied when it enters the physics world.
class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear damping: each step scales the velocity by 1 / (1 + drag * dt).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  // Moved only by game code (MovePosition or its transform); pushes dynamic bodies, ignores forces.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Radians per second.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  // Spin is clamped to this before each step (radians per second).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float value);
  // Both continuous modes sweep the body between steps so it cannot pass through thin colliders; the
  // sweep needs the body to have exactly one solid collider, centred on the body's own object.
  CollisionDetectionMode collisionDetectionMode() const { return detectionMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  Vector3 position() const;
  Quaternion rotation() const;
  // Applied at the next physics step: a kinematic body travels there (and pushes what it meets), a
  // dynamic one is placed there keeping its velocity.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  // Pushes away from `position` with `force` scaled by 1 - distance / radius (distance to the centre of
  // mass); nothing at or beyond `radius` (a radius of 0 means no fall-off). The push direction is taken
  // from a centre lowered by `upwardsModifier`, which lifts bodies.
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsScene;
  friend class BodyBuilder;

  void SettingsChanged();
  // The body's record when forces can move it (live and not kinematic), with the body woken up.
  BodyRecord* PushedBody();

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float maxAngularVelocity_ = 7;
  CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  // Held while the body is not in the physics world.
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  std::optional<Vector3> pendingPosition_;
  std::optional<Quaternion> pendingRotation_;
  BodyRecord* record_ = nullptr;
};

}  // namespace engine
