/*
 * Raises one authored event from each life-cycle callback, so scene data can react to these
 * moments.
 */
#include "meta/MagicEvent.h"

namespace freekick {

void MagicEvent::OnEnable() {
  onEnableEvents.Raise();
}

void MagicEvent::OnDisable() {
  onDisableEvents.Raise();
}

void MagicEvent::Awake() {
  awakeEvents.Raise();
}

void MagicEvent::Start() {
  startEvents.Raise();
}

}  // namespace freekick
