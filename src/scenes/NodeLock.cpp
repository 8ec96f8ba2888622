#include "scenes/NodeLock.h"

#include "engine/core/GameObject.h"
#include "play/LevelInfo.h"

namespace freekick {

void NodeLock::OnEnable() {
  if (level && lockIcon) lockIcon->SetActive(!level->unlock() && !level->played());
}

}  // namespace freekick
