#include "play/BallTurn.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace freekick {

void BallTurn::Awake() {
  if (engine::Transform* parent = transform().parent())
    rg = parent->gameObject().GetComponent<engine::Rigidbody>();
}

void BallTurn::Update() {
  if (!rg) return;
  // The angle about x read from the rotation itself: read back as Euler angles it would fold at 90
  // degrees and the ball would stop rolling there.
  const engine::Quaternion q = transform().localRotation();
  const float current = 2.0f * std::atan2(q.x, q.w) * engine::Mathf::Rad2Deg;
  const float angle = current + glm::length(rg->velocity()) * speed * engine::Time::deltaTime();
  transform().SetLocalRotation(engine::QuatAngleAxis(angle, engine::Vec3::right));
}

}  // namespace freekick
