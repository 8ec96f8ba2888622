/*
 * Applies a stadium's colours on being enabled; the ambient light is a global setting, so the last
 * look enabled decides it.
 */
#include "scenes/StadiumLook.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace freekick {

void StadiumLook::OnEnable() {
  for (engine::Camera* camera : cameras) camera->SetBackgroundColor(sky);
  if (light) {
    light->SetColor(sun);
    light->SetIntensity(sunIntensity);
  }
  engine::RenderSettings::SetAmbientLight(ambient);
}

}  // namespace freekick
