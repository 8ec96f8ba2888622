/*
 * Looks for an AudioSource on the exiting collider's own object and plays it; objects without one
 * pass silently.
 */
#include "rewards/RouletteSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace freekick {

void RouletteSound::OnTriggerExit(engine::Collider& other) {
  if (auto* tick = other.gameObject().GetComponent<engine::AudioSource>()) tick->Play();
}

}  // namespace freekick
