/*
 * Builds what surrounds a shot: ground, markings and boards, the sun, the pool of wall figures,
 * the camera rig and slow motion. BuildPitch gives its light to the stadium looks and returns
 * them, so that the caller can add the camera once it exists. BuildWall has to run before
 * BuildCameraRig, which looks the wall up in the world and copies its figures. The goal line lies
 * at z = 0, the field runs toward -z and the boards stand behind the goal at +z.
 */
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "physics/CameraManager.h"
#include "physics/SlowMotion.h"
#include "physics/Wall.h"
#include "play/ChangeFences.h"
#include "scenes/FigureBuilder.h"
#include "scenes/GamePlayLayout.h"
#include "scenes/GamePlayParts.h"
#include "scenes/PlayStadium.h"
#include "scenes/PropBuilder.h"
#include "scenes/SceneTextures.h"
#include "scenes/StadiumLook.h"

namespace freekick::gameplay {
namespace {

using engine::Vector3;

constexpr float kPitchSize = 140.0f;
constexpr float kLineWidth = 0.12f;
constexpr engine::Color kSky{0.52f, 0.70f, 0.90f, 1.0f};

// Lays a thin box over the span between the two points, so it suits only lines along x or z; a
// diagonal would become a filled rectangle. The axis without length gets kLineWidth: (-34, 0, 0)
// to (34, 0, 0) gives 68 by 0.12. The ends' heights are ignored: the box is 0.01 thick and centred
// at 0.005, which rests it on the grass.
void Line(engine::World& world, engine::Transform* parent, const Vector3& from, const Vector3& to) {
  const Vector3 centre = (from + to) * 0.5f;
  const Vector3 size{std::max(kLineWidth, std::fabs(to.x - from.x)), 0.01f,
                     std::max(kLineWidth, std::fabs(to.z - from.z))};
  PropBuilder::Visual(world, "Line", parent, {centre.x, 0.005f, centre.z}, engine::MeshBuilder::Box(size),
                      engine::Material::Lit({0.95f, 0.95f, 0.95f, 1}));
}

// The markings in front of the goal: goal line, goal area, penalty area and spot.
void Markings(engine::World& world, engine::Transform* parent) {
  Line(world, parent, {-34, 0, 0}, {34, 0, 0});
  for (const float depth : {5.5f, 16.5f}) {
    // Each area extends as far beyond the post as it is deep: 3.66 + 5.5 = 9.16 and 3.66 + 16.5 =
    // 20.16 to either side of the centre. The 3.66 equals kGoalHalfWidth, so a goal of another
    // width needs both changed.
    const float half = 3.66f + depth;
    Line(world, parent, {-half, 0, -depth}, {half, 0, -depth});
    Line(world, parent, {-half, 0, 0}, {-half, 0, -depth});
    Line(world, parent, {half, 0, 0}, {half, 0, -depth});
  }
  // Lifted slightly, because a flat disc at the height of the grass would flicker against it.
  PropBuilder::Visual(world, "PenaltySpot", parent, {0, 0.006f, -11}, engine::MeshBuilder::Disc(0.12f),
                      engine::Material::Lit(engine::Color::White()));
}

// The advertising boards along the goal line, changing their advert every few seconds.
void Boards(engine::World& world, engine::Transform* parent) {
  auto boards =
      engine::Material::Unlit(engine::Color::White(), engine::Texture::Load("Textures/Stadium/boards"));
  // Six adverts across the 40 m, one advert's height of the strip.
  boards->SetMainTextureScale({6, 0.153f});
  // Centred at half its 0.9 height, so it stands on the ground, and at z = 4.5 it is clear of the
  // net, which is 2 deep.
  auto& board = PropBuilder::SolidBox(world, "Boards", parent, {0, 0.45f, 4.5f}, {40, 0.9f, 0.2f}, boards);
  // Gets the same material the board was built with, so that a change of advert shows on the
  // board.
  board.AddComponent<ChangeFences>().mat = boards;
}

}  // namespace

Stadiums BuildPitch(engine::World& world) {
  engine::GameObject& pitch = world.CreateGameObject("Pitch");
  auto grass = engine::Material::Lit(engine::Color::White(), SceneTextures::Grass());
  // 140 / 10 = 14 repeats along the pitch, one for every 10 m, and a single one across.
  grass->SetMainTextureScale({1.0f, kPitchSize / 10.0f});
  PropBuilder::Visual(world, "Grass", &pitch.transform(), {0, 0, -20},
                      engine::MeshBuilder::Plane(kPitchSize, kPitchSize, 1), grass);
  // The ground collider's top face is the plane y = 0.
  engine::GameObject& ground = world.CreateGameObject("Ground", &pitch.transform());
  // Half the 1 m thickness down, and centred on z = -20 like the grass, so both cover z from -90
  // to 50. Moving or resizing one means doing the same to the other.
  ground.transform().SetLocalPosition({0, -0.5f, -20});
  ground.AddComponent<engine::BoxCollider>().SetSize({kPitchSize, 1.0f, kPitchSize});
  Markings(world, &pitch.transform());
  Boards(world, &pitch.transform());
  Stadiums stadiums = BuildStadiums(world, &pitch.transform());

  engine::GameObject& sun = world.CreateGameObject("Directional Light");
  sun.transform().SetEulerAngles({50, -30, 0});
  auto& light = sun.AddComponent<engine::Light>();
  light.SetIntensity(1.0f);
  for (StadiumLook* look : stadiums.looks) look->light = &light;
  engine::RenderSettings::SetAmbientLight({0.45f, 0.47f, 0.52f, 1});
  return stadiums;
}

void BuildWall(engine::World& world, const GoalParts& goal) {
  engine::GameObject& root = world.CreateGameObject("Wall");
  auto& wall = root.AddComponent<Wall>();
  wall._poleLeft = goal.poleLeft;
  wall._poleRight = goal.poleRight;
  const FigureBuilder::Look look{{0.75f, 0.1f, 0.12f, 1}, {1, 1, 1, 1}};
  for (int i = 0; i < kWallPoolSize; ++i) {
    // The wall turns each player's +z toward the ball; the figure faces -z, so it stands turned round.
    engine::GameObject& player = world.CreateGameObject("WallPlayer" + std::to_string(i), &root.transform());
    player.SetTag("Wall");
    // The half turn goes on this inner figure, which leaves the player's own rotation free for the
    // wall to set.
    Figure figure = FigureBuilder::Build(world, kWallFigure, look, "Wall", false, &player.transform());
    figure.root->transform().SetLocalEulerAngles({0, 180, 0});
    // One collider for the whole figure, standing on the feet.
    auto& body = player.AddComponent<engine::CapsuleCollider>();
    body.SetRadius(0.25f);
    body.SetHeight(1.85f);
    // About half of 1.85, so the capsule runs from -0.005 to 1.845.
    body.SetCenter({0, 0.92f, 0});
    // The pool starts hidden and without collisions; a player takes part only once activated.
    player.SetActive(false);
    wall._bodiesEditor.push_back(&player);
    // One flat list for the whole pool, in player order, with no mark of where one figure's
    // renderers end.
    wall._renderers.insert(wall._renderers.end(), figure.renderers.begin(), figure.renderers.end());
  }
}

engine::Camera& BuildCameraRig(engine::World& world) {
  engine::GameObject& rig = world.CreateGameObject("CameraRig");
  engine::GameObject& main = world.CreateGameObject("Main Camera", &rig.transform());
  main.SetTag("MainCamera");
  auto& camera = main.AddComponent<engine::Camera>();
  camera.SetNearClipPlane(0.1f);
  camera.SetFarClipPlane(400.0f);
  camera.SetBackgroundColor(kSky);
  // Only an object to place: it gets no Camera component here, so the rig has one camera, the one
  // returned.
  engine::GameObject& back = world.CreateGameObject("BackCamera", &rig.transform());

  auto& manager = rig.AddComponent<CameraManager>();
  manager._cameraMain = &main;
  manager._cameraBack = &back;
  manager._camerasMain = {&camera};
  manager._FOVportrait = kFovPortrait;
  manager._FOVlandscape = kFovLandscape;
  manager.cameraMainDistanceToBall = kCameraDistanceToBall;
  manager.cameraMainY = kCameraHeight;
  manager.yBackCamera = kBackCameraHeight;
  manager.testXZ = kFollowScale;
  manager.testY = kFollowHeight;
  manager.feel.goalHalfWidth = kGoalHalfWidth;
  manager.feel.goalHeight = kGoalHeight;
  // The figures are copied once, so players added to the pool later would be unknown to the
  // manager. Without a wall the list stays empty and the rig is still built.
  if (Wall* wall = world.FindObjectOfType<Wall>(true)) {
    for (engine::GameObject* figure : wall->_bodiesEditor) manager.figures.push_back(&figure->transform());
  }

  auto& slow = world.CreateGameObject("SlowMotion").AddComponent<SlowMotion>();
  slow._slowMotionRange = kSlowMotionRange;
  // At 0.3 speed, the 0.9 real seconds cover 0.27 s of play.
  slow._slowMotionTimeScale = kSlowMotionTimeScale;
  slow._slowMotionTime = kSlowMotionTime;
  slow._slowMotionAfterCount = kSlowMotionAfterCount;
  return camera;
}

}  // namespace freekick::gameplay
