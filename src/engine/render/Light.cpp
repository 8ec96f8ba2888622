/*
 * Registers the light with its world's RenderSystem while it is enabled, and takes its direction
 * from the transform's forward.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vector3 Light::direction() const {
  return transform().forward();
}
void Light::OnEnable() {
  world().System<RenderSystem>().Add(*this);
}
void Light::OnDisable() {
  world().System<RenderSystem>().Remove(*this);
}

}  // namespace engine
