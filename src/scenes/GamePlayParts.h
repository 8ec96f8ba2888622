#pragma once

#include "scenes/PlayStadium.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody;
class Transform;
class World;
}  // namespace engine

namespace freekick {
class GoalDetermine;
class Shoot;
}  // namespace freekick

// The pieces the play scene's builder assembles, and what each hands to the others for wiring.
namespace freekick::gameplay {

struct GoalParts {
  engine::Transform* poleLeft = nullptr;
  engine::Transform* poleRight = nullptr;
  // The goal plane the keeper's crossing-point prediction uses.
  engine::Transform* endPoint = nullptr;
  GoalDetermine* detector = nullptr;
};

struct BallParts {
  Shoot* shoot = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Transform* ballTarget = nullptr;
  engine::Transform* ballTargetPrevious = nullptr;
};

// Ground, pitch markings, light and the stadiums, their looks lit by that light.
Stadiums BuildPitch(engine::World& world);
// Posts, bar and net, the goal detector with its reference points, areas, overlays and marker.
GoalParts BuildGoal(engine::World& world);
// The ball with its pivot, shadow and trail, the shot controller and the crossing-point markers.
BallParts BuildBall(engine::World& world);
// The goalkeeper figure, its hidden clone, the dive and level controls.
void BuildKeeper(engine::World& world, const GoalParts& goal, const BallParts& ball);
// The pool of wall figures.
void BuildWall(engine::World& world, const GoalParts& goal);
// The camera rig and the slow-motion control.
engine::Camera& BuildCameraRig(engine::World& world);

}  // namespace freekick::gameplay
