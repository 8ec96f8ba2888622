#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace freekick {

// Yaw in degrees of the direction from `ball` toward the goal centre (the world origin): 0 straight
// in front of the goal, positive when the ball lies on the left (negative x) side.
float AngleToGoal(const engine::Vector3& ball);

// Where the line from `from` along `direction` meets the plane through `planePoint` with normal
// `planeNormal`, if it meets it ahead of `from`.
std::optional<engine::Vector3> PlaneCrossing(const engine::Vector3& from, const engine::Vector3& direction,
                                             const engine::Vector3& planePoint,
                                             const engine::Vector3& planeNormal);

}  // namespace freekick
