#include "meta/SincronizeEnable.h"

#include "engine/core/GameObject.h"

namespace freekick {

void SincronizeEnable::OnEnable() {
  Show(true);
}

void SincronizeEnable::OnDisable() {
  Show(false);
}

void SincronizeEnable::Show(bool active) {
  // On a scene change both objects may be going at once.
  if (go && !go->isDestroyed()) go->SetActive(active);
}

}  // namespace freekick
