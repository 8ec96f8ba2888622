#include "scenes/PlayDressing.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "physics/Wall.h"
#include "play/GoalKeeperSetter.h"
#include "play/HideGoalKeeper.h"
#include "play/StadioSetter.h"
#include "play/WallAnim.h"
#include "scenes/PropBuilder.h"

namespace freekick {
namespace {

using engine::GameObject;

// The goalkeeper and wall outfits, in the order levels number them.
constexpr const char* kOutfits[] = {"lime", "magenta", "orange", "cyan"};

std::shared_ptr<engine::Texture> Outfit(const char* part, const char* name) {
  return engine::Texture::Load(std::string("Textures/Outfits/") + part + "_" + name);
}

// The figure's parts on the joint `joint` (its first mesh is the clothed limb, a second one the hand).
void Retexture(GameObject& root, const char* joint, size_t part,
               const std::shared_ptr<engine::Material>& material) {
  engine::Transform* at = root.transform().Find(joint);
  if (!at) return;
  size_t seen = 0;
  for (size_t i = 0; i < at->childCount(); ++i) {
    auto* renderer = at->GetChild(i)->gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) continue;
    if (seen++ == part) renderer->SetMaterial(material);
  }
}

void Clothe(GameObject& figure, const std::shared_ptr<engine::Material>& wear,
            const std::shared_ptr<engine::Material>& gloves) {
  Retexture(figure, "Hips/Torso", 0, wear);
  for (const char* arm : {"Hips/Torso/ArmL", "Hips/Torso/ArmR"}) {
    Retexture(figure, arm, 0, wear);
    if (gloves) Retexture(figure, arm, 1, gloves);
  }
}

// Corner flags on both sides of the goal line; their cloth shows the wall's colours.
void CornerFlags(engine::World& world, const std::shared_ptr<engine::Material>& cloth) {
  auto pole = engine::Material::Lit({0.95f, 0.95f, 0.95f, 1});
  for (const float x : {-34.0f, 34.0f}) {
    GameObject& flag = world.CreateGameObject("CornerFlag");
    flag.transform().SetPosition({x, 0, 0});
    PropBuilder::Visual(world, "FlagPole", &flag.transform(), {0, 0.8f, 0},
                        engine::MeshBuilder::Cylinder(0.03f, 1.6f, 8), pole);
    PropBuilder::Visual(world, "FlagCloth", &flag.transform(), {x < 0 ? 0.3f : -0.3f, 1.35f, 0},
                        engine::MeshBuilder::Quad(0.6f, 0.4f), cloth)
        .transform()
        .SetLocalEulerAngles({0, x < 0 ? 20.0f : -20.0f, 0});
  }
}

// Short hair over the plain figures' heads, its colour by the figure.
void Hair(engine::World& world, GameObject& figure, int which) {
  static const engine::Color kHair[] = {
      {0.1f, 0.07f, 0.05f, 1}, {0.45f, 0.28f, 0.1f, 1}, {0.85f, 0.7f, 0.4f, 1}, {0.03f, 0.03f, 0.03f, 1}};
  engine::Transform* head = figure.transform().Find("Hips/Torso/Head");
  if (!head) return;
  GameObject& hair =
      PropBuilder::Visual(world, "Hair", head, {0, 0.035f, 0.01f}, engine::MeshBuilder::Sphere(0.125f, 14, 8),
                          engine::Material::Lit(kHair[which % 4]));
  hair.transform().SetLocalScale({1, 0.62f, 1.03f});
}

void DressOutfits(engine::World& world) {
  auto& setter = world.CreateGameObject("GoalKeeperSetter").AddComponent<GoalKeeperSetter>();
  for (const char* name : kOutfits) {
    setter.wearSkins.push_back(Outfit("wear", name));
    setter.glovesSkins.push_back(Outfit("gloves", name));
    setter.flagSkins.push_back(Outfit("flag", name));
  }
  // As authored: the first outfit, until the level says otherwise.
  setter.wearGoalKeeperMat = engine::Material::Lit(engine::Color::White(), setter.wearSkins[0]);
  setter.glovesMat = engine::Material::Lit(engine::Color::White(), setter.glovesSkins[0]);
  setter.wearWallMat = engine::Material::Lit(engine::Color::White(), setter.wearSkins[1]);
  setter.flagMat = engine::Material::Lit(engine::Color::White(), setter.flagSkins[1]);
  setter.flagMat->SetDoubleSided(true);

  if (GameObject* keeper = world.Find("GoalKeeper")) {
    Clothe(*keeper, setter.wearGoalKeeperMat, setter.glovesMat);
    Hair(world, *keeper, 3);
  }
  if (Wall* wall = world.FindObjectOfType<Wall>(true)) {
    int which = 0;
    for (GameObject* figure : wall->_bodiesEditor) {
      Clothe(*figure, setter.wearWallMat, nullptr);
      Hair(world, *figure, which++);
    }
  }
  CornerFlags(world, setter.flagMat);
}

void HideKeeper(engine::World& world) {
  GameObject* keeper = world.Find("GoalKeeper");
  if (!keeper) return;
  auto& hide = keeper->AddComponent<HideGoalKeeper>();
  for (auto* renderer : keeper->GetComponentsInChildren<engine::MeshRenderer>(true))
    hide.renderers.push_back(renderer);
  for (auto* collider : keeper->GetComponentsInChildren<engine::Collider>(true)) {
    hide.colliders.push_back(&collider->gameObject());
  }
}

// The wall's figures hop together: the hips rise and the arms go up, then all settle.
std::shared_ptr<const engine::AnimatorController> WallJump(const Wall& wall) {
  using engine::AnimatedProperty;
  std::vector<engine::KeyframeTrack> tracks;
  const engine::Vector3 rest{0, 0.95f, 0}, up{0, 1.35f, 0};
  for (GameObject* figure : wall._bodiesEditor) {
    const std::string name = figure->name();
    tracks.push_back({name + "/Hips", AnimatedProperty::Position, {{0, rest}, {0.4f, up}, {1, rest}}});
    tracks.push_back({name + "/Hips/Torso/ArmL",
                      AnimatedProperty::Rotation,
                      {{0, {0, 0, 0}}, {0.35f, {0, 0, -150}}, {1, {0, 0, 0}}}});
    tracks.push_back({name + "/Hips/Torso/ArmR",
                      AnimatedProperty::Rotation,
                      {{0, {0, 0, 0}}, {0.35f, {0, 0, 150}}, {1, {0, 0, 0}}}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Jump", engine::AnimatorParameterType::Trigger}};
  controller->states = {
      {"stand", nullptr, 1, true, 1, {}},
      {"Jump", engine::AnimationClip::FromTracks("wall jump", std::move(tracks)), 0.7f, false, 1, {}}};
  controller->defaultState = "stand";
  controller->transitions = {{"Any", "Jump", {{"Jump", engine::AnimatorCondition::If, 0}}},
                             {"Jump", "stand", {}, true, 1, 0}};
  return controller;
}

void WallJumps(engine::World& world) {
  Wall* wall = world.FindObjectOfType<Wall>(true);
  if (!wall) return;
  wall->gameObject().AddComponent<engine::Animator>().SetController(WallJump(*wall));
  wall->gameObject().AddComponent<WallAnim>();
}

}  // namespace

void BuildPlayDressing(engine::World& world) {
  auto& stadio = world.CreateGameObject("StadioSetter").AddComponent<StadioSetter>();
  if (GameObject* stadiums = world.Find("Pitch/Stadiums")) {
    for (size_t i = 0; i < stadiums->transform().childCount(); ++i) {
      stadio.stadios.push_back(&stadiums->transform().GetChild(i)->gameObject());
    }
  }
  stadio.dianasInGoal = world.Find("DianasInGoal");
  stadio.dianasOutGoal = world.Find("DianasOutGoal");
  stadio.dianasInMovement = world.Find("DianasInMovement");
  DressOutfits(world);
  HideKeeper(world);
  WallJumps(world);
}

}  // namespace freekick
