#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/InstanceBuffer.h"

namespace engine {
class Animator;
class AnimatorController;
class Mesh;
class Transform;
class World;
}  // namespace engine

namespace freekick {

// A stand's frame: x along its front, z away from the pitch, y up; the front row at the origin.
struct StandShape {
  float width;
  float depth;  // from the front row to the back, on the ground
  float rise;   // height of the back row above the front
  engine::Vector3 At(float x, float along) const { return {x, rise * along, depth * along}; }
  engine::Vector3 Normal() const { return glm::normalize(engine::Vector3{0, depth, -rise}); }
};

// The modelled fans of one stadium: a seat for each in the stands' rows, every fan drawn as an
// instance of one figure, in three groups that cheer each with its own animation (three instanced
// draws for the whole stadium).
class CrowdBuilder {
 public:
  static constexpr int kGroups = 3;

  CrowdBuilder(unsigned seed, const std::array<engine::Color, 3>& shirts);

  // Seats the rows of a stand between two shares of its slope (0 the front row, 1 the back);
  // `toStadium` carries the stand's frame into the stadium's.
  void AddStand(const StandShape& stand, const engine::Matrix4& toStadium, float fromAlong, float toAlong);
  size_t fanCount() const;
  // Makes the groups ("CrowdFans") under the stadium.
  void Build(engine::World& world, engine::Transform& stadium);

  // A fan standing on the origin facing -z, about 1 unit tall.
  static std::shared_ptr<engine::Mesh> FanMesh();

 private:
  float Next();

  unsigned state_;
  std::array<engine::Color, 3> shirts_;
  std::array<std::vector<engine::MeshInstance>, kGroups> groups_;
};

}  // namespace freekick
