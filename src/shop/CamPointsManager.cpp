/*
 * Moves the camera to a viewpoint with one coroutine at a time. Both ends are read once at the
 * start, so a viewpoint that moves later is not followed.
 */
#include "shop/CamPointsManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace freekick {

void CamPointsManager::Awake() {
  instance = this;
}

void CamPointsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CamPointsManager::SetPointCam(int index) {
  if (index < 0 || index >= static_cast<int>(points.size())) return;
  SetPointCam(points[index]);
}

void CamPointsManager::SetPointCam(engine::Transform* point) {
  if (!point || !cam) return;
  // Two running glides would both write the camera's position; the new one starts from wherever
  // the old one left it.
  if (glide_) StopCoroutine(glide_);
  glide_ = StartCoroutine(Glide(point));
}

engine::Routine CamPointsManager::Glide(engine::Transform* point) {
  const engine::Vector3 fromPosition = cam->position();
  const engine::Vector3 fromAngles = cam->eulerAngles();
  const engine::Vector3 toPosition = point->position();
  const engine::Vector3 toAngles = point->eulerAngles();
  const float distance = glm::length(toPosition - fromPosition);
  float step = 0;
  while (step < 1) {
    // At speed 100 over 50 units, a 0.02 s frame adds 0.04. With no distance to cover, the angles
    // are set at once, avoiding a division by zero.
    step = distance > 0 ? std::min(step + speed / distance * engine::Time::deltaTime(), 1.0f) : 1.0f;
    cam->SetPosition(engine::Vec3Lerp(fromPosition, toPosition, step));
    cam->SetEulerAngles(engine::Vec3Lerp(fromAngles, toAngles, step));
    co_await engine::WaitForEndOfFrame();
  }
  co_await engine::NextFrame();
  glide_ = {};
}

}  // namespace freekick
