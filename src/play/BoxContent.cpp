/*
 * Freezes or releases a whole box group by switching each body's kinematic flag and its collider's
 * trigger flag together.
 */
#include "play/BoxContent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace freekick {

void BoxContent::SetFrozen(bool frozen) {
  for (engine::Rigidbody* body : boxes) {
    body->SetIsKinematic(frozen);
    if (auto* collider = body->GetComponent<engine::BoxCollider>()) collider->SetIsTrigger(frozen);
  }
}

}  // namespace freekick
