/*
 * Resolves state names to indices by a linear scan, so the first of duplicate names wins.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::defaultStateIndex() const {
  if (states.empty()) return -1;
  // A name that matches no state falls back to state 0, as an empty one does.
  const int named = defaultState.empty() ? -1 : FindState(defaultState);
  return named >= 0 ? named : 0;
}

}  // namespace engine
