/*
 * Loads scene 0 on waking when no Adman instance exists.
 */
#include "ads/AdmanChecker.h"

#include "ads/Adman.h"
#include "engine/core/SceneManager.h"

namespace freekick {

void AdmanChecker::Awake() {
  if (!Adman::instance) engine::SceneManager::LoadScene(0);
}

}  // namespace freekick
