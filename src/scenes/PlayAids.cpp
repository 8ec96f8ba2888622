/*
 * Creates the objects that draw the swipe, mark the aim point and shake the camera, and connects
 * them to the main camera. The rig and camera are found by name, so they must exist before this
 * runs; otherwise the aids are still made, but with a null camera and no shake.
 */
#include "scenes/PlayAids.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "physics/PlayInputs.h"
#include "play/DrawLine.h"
#include "play/DrawTrail.h"
#include "play/LaserFromCam.h"
#include "play/ShakeGO.h"

namespace freekick {

void BuildPlayAids(engine::World& world) {
  engine::GameObject* main = world.Find("CameraRig/Main Camera");
  auto* camera = main ? main->GetComponent<engine::Camera>() : nullptr;

  engine::GameObject& line = world.CreateGameObject("SwipeLine");
  auto& renderer = line.AddComponent<engine::LineRenderer>();
  renderer.SetMaterial(engine::Material::Additive({1, 1, 1, 0.9f}));
  renderer.SetStartColor({1, 1, 1, 0.15f});
  renderer.SetEndColor({1, 0.95f, 0.6f, 0.9f});
  auto& draw = line.AddComponent<DrawLine>();
  draw.thisCamera = camera;
  // A finger's width at this depth, thinning toward where the swipe began.
  draw.startWidth = 0.004f;
  draw.endWidth = 0.03f;
  draw.zDistance = 0.4f;

  // A short fading streak just behind the finger, on the camera's near plane.
  engine::GameObject& streak = world.CreateGameObject("SwipeTrail");
  auto& trail = streak.AddComponent<engine::TrailRenderer>();
  trail.SetMaterial(engine::Material::Additive({1, 1, 1, 0.8f}));
  // Each piece of the streak lasts 0.2 s, narrowing to nothing and fading to zero alpha on the
  // way.
  trail.SetTime(0.2f);
  trail.SetStartWidth(0.006f);
  trail.SetEndWidth(0);
  trail.SetStartColor({1, 0.95f, 0.6f, 0.8f});
  trail.SetEndColor({1, 1, 1, 0});
  streak.AddComponent<DrawTrail>().thisCamera = camera;

  engine::GameObject& laser = world.CreateGameObject("LaserFromCam");
  auto& aim = laser.AddComponent<LaserFromCam>();
  aim.cam = camera;
  aim.target = &world.CreateGameObject("AimPoint");
  // Far out of reach until the first release marks a point.
  aim.target->transform().SetPosition({0, 0, -1000});
  // The hook lives outside this world, so it is set through ApplyWhenShown and not during the
  // build. The function captures nothing and looks up the laser on each call, so it keeps no
  // pointer into the scene and answers nullopt when there is no laser or target.
  world.ApplyWhenShown([] {
    PlayInputs::aimPoint = []() -> std::optional<engine::Vector3> {
      if (!LaserFromCam::instance || !LaserFromCam::instance->target) return std::nullopt;
      return LaserFromCam::instance->target->transform().position();
    };
  });

  if (engine::GameObject* rig = world.Find("CameraRig")) rig->AddComponent<ShakeGO>();
}

}  // namespace freekick
