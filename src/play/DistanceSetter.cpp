#include "play/DistanceSetter.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "physics/GoalKeeper.h"
#include "physics/Shoot.h"

namespace freekick {

void DistanceSetter::Awake() {
  label = GetComponent<engine::Text>();
}

void DistanceSetter::OnEnable() {
  Shoot::EventDidPrepareNewTurn.Add(this, &DistanceSetter::SetSkin);
}

void DistanceSetter::OnDisable() {
  Shoot::EventDidPrepareNewTurn.Remove(this, &DistanceSetter::SetSkin);
}

void DistanceSetter::Update() {
  if (changeOnUpdate) SetSkin();
}

void DistanceSetter::SetSkin() {
  if (!Shoot::share || !GoalKeeper::share) return;
  // From the turn's stored spot and the keeper's line: read back through the turned pivot, the same
  // depth came out a hair either side of a half metre and rounded both ways.
  const float d = std::fabs(Shoot::share->BallPositionZ() - GoalKeeper::share->_goalKeeperZ);
  distance = d <= 0.0f ? 0.0f : d;
  if (label) label->SetText(std::to_string(engine::Mathf::RoundToInt(distance)) + "m");
}

}  // namespace freekick
