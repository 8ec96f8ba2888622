#include "play/TntBox.h"

#include "engine/core/Engine.h"
#include "play/BoxContent.h"

namespace freekick {

void TntBox::Explode() {
  Break();
  if (engine::Transform* parent = transform().parent()) {
    if (auto* content = parent->gameObject().GetComponent<BoxContent>()) {
      // A copy: the list loses boxes as they are destroyed.
      const std::vector<engine::Rigidbody*> group = content->boxes;
      ApplyExplosion(group);
    }
  }
  if (fxPrefab) engine::Instantiate(fxPrefab, transform().position(), glm::identity<engine::Quaternion>());
  Vanish();
}

}  // namespace freekick
