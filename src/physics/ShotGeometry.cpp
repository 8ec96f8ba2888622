/*
 * Stateless geometry for a shot: one helper turns a ball position into a yaw, the other intersects
 * a line with a plane.
 */
#include "physics/ShotGeometry.h"

namespace freekick {

float AngleToGoal(const engine::Vector3& ball) {
  // A ball at x -10, z -10 gives atan2 45 degrees, so the result is -45 + 90 = 45.
  const engine::Vector3 d = engine::SafeNormalize(-engine::Vector3(ball.x, 0.0f, ball.z));
  return std::atan2(d.z, d.x) * -57.29578f + 90.0f;
}

std::optional<engine::Vector3> PlaneCrossing(const engine::Vector3& from, const engine::Vector3& direction,
                                             const engine::Vector3& planePoint,
                                             const engine::Vector3& planeNormal) {
  const float along = glm::dot(planeNormal, direction);
  // A near-parallel line has no usable crossing, and the division below would blow up.
  if (std::fabs(along) < 1e-6f) return std::nullopt;
  const float t = glm::dot(planeNormal, planePoint - from) / along;
  if (t < 0.0f) return std::nullopt;
  return from + direction * t;
}

}  // namespace freekick
