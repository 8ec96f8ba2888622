/*
 * Applies an explosion force to each given body, centred on where this object stands at the call;
 * null entries are skipped.
 */
#include "play/ExplodeHelper.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace freekick {

void ExplodeHelper::ApplyExplosion(const std::vector<engine::Rigidbody*>& bodies) {
  const engine::Vector3 centre = transform().position();
  for (engine::Rigidbody* body : bodies) {
    if (body) body->AddExplosionForce(force, centre, radius, 0.0f, engine::ForceMode::Force);
  }
}

}  // namespace freekick
