#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as seen by the receiving collider: `normal` points from the other collider
// toward this one, `separation` is negative while the two overlap.
struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0;
};

// A contact as seen by the receiver: every member describes the *other* party.
struct Collision {
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The other's rigidbody transform when it has one, else its collider's.
  Transform* transform = nullptr;
  // The other's velocity minus the receiver's, both taken before the step resolved the contact.
  Vector3 relativeVelocity{0, 0, 0};
  // Empty on exit.
  std::vector<ContactPoint> contacts;
  // Total impulse the step applied to the receiver through this contact.
  Vector3 impulse{0, 0, 0};
};

}  // namespace engine
