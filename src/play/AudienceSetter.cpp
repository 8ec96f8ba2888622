/*
 * Draws one index from the Looks generator at scene start and activates that figure; the others
 * are left untouched.
 */
#include "play/AudienceSetter.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace freekick {

void AudienceSetter::Start() {
  if (characters.empty()) return;
  engine::GameObject* chosen =
      characters[engine::Random::Looks().Range(0, static_cast<int>(characters.size()))];
  if (chosen) chosen->SetActive(true);
}

}  // namespace freekick
