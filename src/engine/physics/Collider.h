#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
struct ColliderRecord;

// Base of the sphere, box and capsule colliders. A live collider takes part in the physics world: as
// part of the nearest live Rigidbody on its object or a parent, or as a static collider that game code
// moves through its transform. Colliders scale with their transform's lossy scale.
class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material) { material_ = material; }
  // The live Rigidbody this collider moves with, if any.
  Rigidbody* attachedRigidbody() const;
  Vector3 ClosestPoint(const Vector3& worldPoint) const;
  // Offset of the shape in this object's space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);

  // The geometry in this object's space, before scaling.
  virtual ColliderShape shape() const = 0;
  // Centre of the scaled shape in world space; the shape is rotated by the transform's rotation.
  Vector3 worldCenter() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this when their geometry changes so the physics world rebuilds it.
  void GeometryChanged();

 private:
  friend class PhysicsScene;

  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  PhysicMaterial material_;
  ColliderRecord* record_ = nullptr;
};

}  // namespace engine
