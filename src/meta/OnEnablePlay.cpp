/*
 * Raises its event on every enable, not just the first.
 */
#include "meta/OnEnablePlay.h"

namespace freekick {

void OnEnablePlay::OnEnable() {
  OnEnableThis.Raise();
}

}  // namespace freekick
