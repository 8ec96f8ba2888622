/*
 * Resets the world rotation in LateUpdate, after Update has turned any parent.
 */
#include "scenes/KeepUpright.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace freekick {

void KeepUpright::LateUpdate() {
  transform().SetRotation(glm::identity<engine::Quaternion>());
}

}  // namespace freekick
