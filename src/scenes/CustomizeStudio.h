#pragma once

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace freekick {

class CamPointsManager;
class ShowcaseSetter;

// The customization screen's 3D view: a lit studio floor, the kicker in the worn items
// (SoccerPlayerSetter), the ball preview with its effect, two team-mates dressed at random, the boots
// showcase wheel, and the camera with its six viewpoints. Starts hidden.
struct CustomizeStudio {
  engine::GameObject* root = nullptr;
  CamPointsManager* cams = nullptr;
  engine::Camera* camera = nullptr;
  ShowcaseSetter* showcase = nullptr;
};
CustomizeStudio BuildCustomizeStudio(engine::World& world);

}  // namespace freekick
