/*
 * Enters a renderer in its world's RenderSystem on enable and takes it out on disable.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::OnEnable() {
  world().System<RenderSystem>().Add(*this);
}
void Renderer::OnDisable() {
  world().System<RenderSystem>().Remove(*this);
}

}  // namespace engine
