/*
 * Draws one material from the Looks random generator on waking; without materials or a
 * MeshRenderer the object keeps its look.
 */
#include "shop/RandomSkin.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace freekick {

void RandomSkin::Awake() {
  SetRandomSkin();
}

void RandomSkin::SetRandomSkin() {
  if (materials.empty()) return;
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  renderer->SetMaterial(materials[engine::Random::Looks().Range(0, static_cast<int>(materials.size()))]);
}

}  // namespace freekick
