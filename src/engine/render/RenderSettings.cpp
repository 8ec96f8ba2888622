#include "engine/render/RenderSettings.h"

namespace engine {
namespace {
Color g_ambient{0.35f, 0.37f, 0.42f, 1.0f};
}

Color RenderSettings::ambientLight() {
  return g_ambient;
}
void RenderSettings::SetAmbientLight(Color c) {
  g_ambient = c;
}

}  // namespace engine
