#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
class World;
}  // namespace engine

namespace freekick {

// A player figure built from simple parts, standing on its root at the feet and facing -z (toward
// the ball). The joints are named child transforms an animation can turn: "Hips" carries "Torso"
// ("Head", "ArmL", "ArmR") and the legs "LegL", "LegR". The figure's left is +x. Hair and boots are
// drawn but never collide.
struct Figure {
  engine::GameObject* root = nullptr;
  engine::Transform* hips = nullptr;
  engine::Transform* torso = nullptr;
  engine::Transform* head = nullptr;
  engine::Transform* armL = nullptr;
  engine::Transform* armR = nullptr;
  engine::Transform* legL = nullptr;
  engine::Transform* legR = nullptr;
  std::vector<engine::MeshRenderer*> renderers;
};

class FigureBuilder {
 public:
  struct Look {
    engine::Color shirt;
    engine::Color shorts;
    engine::Color skin{0.87f, 0.67f, 0.52f, 1.0f};
    engine::Color hands{0.87f, 0.67f, 0.52f, 1.0f};
    engine::Color socks{0.95f, 0.95f, 0.95f, 1.0f};
    engine::Color hair{0.1f, 0.07f, 0.05f, 1.0f};
    engine::Color boots{0.08f, 0.08f, 0.09f, 1.0f};
  };
  // Hips height of the standing figure; the joints' rest positions follow from it.
  static constexpr float kHipsHeight = 0.95f;
  static constexpr float kShoulderHeight = 0.52f;  // above the hips
  static constexpr float kShoulderHalfWidth = 0.23f;
  static constexpr float kArmLength = 0.62f;
  static constexpr float kLegLength = 0.92f;

  // With `collide`, every limb gets a collider carrying `tag`, so a ball is stopped by
  // whatever limb the animation puts in its way.
  static Figure Build(engine::World& world, const std::string& name, const Look& look, const std::string& tag,
                      bool collide, engine::Transform* parent = nullptr);
  // The joints and renderers of a figure built here, found again from its root.
  static Figure Of(engine::GameObject& root);
};

}  // namespace freekick
