/*
 * Animates a painted crowd by shifting texture offsets from a timed coroutine.
 */
#include "play/AudienceAnimSetter.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace freekick {

void AudienceAnimSetter::Start() {
  StartCoroutine(Loop());
}

engine::Routine AudienceAnimSetter::Loop() {
  // Checked only before each wait, so clearing it still lets the pending flip happen.
  while (work) {
    co_await engine::WaitForSeconds(speed);
    Flip();
  }
  co_await engine::WaitForEndOfFrame();
}

void AudienceAnimSetter::Flip() {
  for (const auto& material : materials) {
    if (!material) continue;
    // Each material toggles from its own offset, so two that start on opposite halves stay
    // opposite.
    material->SetMainTextureOffset(material->mainTextureOffset().x > 0 ? engine::Vector2{0, 0}
                                                                       : engine::Vector2{0.5f, 0});
  }
}

}  // namespace freekick
