#include "play/ShakeGO.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "physics/GoalDetermine.h"

namespace freekick {

void ShakeGO::Awake() {
  miTransform = &transform();
}

void ShakeGO::Start() {
  ShakeIt();
}

void ShakeGO::OnEnable() {
  GoalDetermine::EventFinishShoot.Add(this, &ShakeGO::Goal);
}

void ShakeGO::OnDisable() {
  GoalDetermine::EventFinishShoot.Remove(this, &ShakeGO::Goal);
}

void ShakeGO::Update() {
  if (!shake) return;
  shake = false;
  ShakeIt();
}

void ShakeGO::ShakeIt() {
  // A shake over a shake starts from the place the first one left, not from wherever it had moved to.
  if (running_) {
    StopCoroutine(running_);
    miTransform->SetLocalPosition(origin_);
  }
  running_ = StartCoroutine(Shake());
}

void ShakeGO::ShakeIt(float seconds, float distance) {
  duration = seconds;
  magnitude = distance;
  ShakeIt();
}

void ShakeGO::Goal(bool isGoal, Area) {
  if (isGoal) ShakeIt(kGoalDuration, kGoalMagnitude);
}

engine::Routine ShakeGO::Shake() {
  const engine::Vector3 origin = miTransform->localPosition();
  origin_ = origin;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    const float damper = 1 - std::clamp(4 * elapsed / duration - 3, 0.0f, 1.0f);
    // From the looks' sequence: a shake must not change what the game's draws give next.
    const float x = (2 * engine::Random::Looks().value() - 1) * magnitude * damper;
    const float y = (2 * engine::Random::Looks().value() - 1) * magnitude * damper;
    miTransform->SetLocalPosition({origin.x + x, origin.y + y, origin.z});
    co_await engine::NextFrame();
  }
  miTransform->SetLocalPosition(origin);
  running_ = {};
}

}  // namespace freekick
