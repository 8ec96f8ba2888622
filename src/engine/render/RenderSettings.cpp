#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"

namespace engine {
namespace {
Color g_ambient{0.35f, 0.37f, 0.42f, 1.0f};
}

Color RenderSettings::ambientLight() {
  return g_ambient;
}
void RenderSettings::SetAmbientLight(Color c) {
  // Set by a scene being built while another is on screen, it lights the new one only.
  if (World* world = World::Current()) {
    world->ApplyWhenShown([c] { g_ambient = c; });
    return;
  }
  g_ambient = c;
}

}  // namespace engine
