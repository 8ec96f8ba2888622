#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  // End to end, caps included; never less than the diameter.
  float height() const { return height_; }
  void SetHeight(float height);
  // The axis the capsule lies along: 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  void SetDirection(int direction);

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
