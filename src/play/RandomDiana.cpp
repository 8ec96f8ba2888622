/*
 * Draws once on being enabled, so a target stands before the first new-turn event, and again at
 * each such event.
 */
#include "play/RandomDiana.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "physics/Shoot.h"

namespace freekick {

void RandomDiana::OnEnable() {
  SetRandomDiana();
  Shoot::EventDidPrepareNewTurn.Add(this, &RandomDiana::SetRandomDiana);
}

void RandomDiana::OnDisable() {
  Shoot::EventDidPrepareNewTurn.Remove(this, &RandomDiana::SetRandomDiana);
}

void RandomDiana::SetRandomDiana() {
  if (dianas.empty()) return;
  for (engine::GameObject* diana : dianas) diana->SetActive(false);
  // The upper bound is exclusive: three targets give index 0, 1 or 2. The last one may be drawn
  // again.
  dianas[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(dianas.size())))]->SetActive(true);
}

}  // namespace freekick
