#include "scenes/StadiumLook.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace freekick {

void StadiumLook::OnEnable() {
  for (engine::Camera* camera : world().FindObjectsOfType<engine::Camera>()) camera->SetBackgroundColor(sky);
  if (auto* light = world().FindObjectOfType<engine::Light>()) {
    light->SetColor(sun);
    light->SetIntensity(sunIntensity);
  }
  engine::RenderSettings::SetAmbientLight(ambient);
}

}  // namespace freekick
