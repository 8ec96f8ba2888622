#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Full extents along the object's axes.
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

  ColliderShape shape() const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
