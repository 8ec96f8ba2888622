/*
 * Sounds when struck, then raises BoxManager::Reset through a delayed operation; Invoke must use
 * the name registered in the constructor.
 */
#include "play/BoxReset.h"

#include "engine/audio/AudioSource.h"
#include "play/BoxManager.h"

namespace freekick {

BoxReset::BoxReset() {
  RegisterOperation("ResetGroup", [] { BoxManager::Reset.Raise(); });
}

void BoxReset::Struck() {
  if (audio_) audio_->Play();
  Invoke("ResetGroup", kResetDelay);
}

}  // namespace freekick
