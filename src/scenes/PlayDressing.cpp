#include "scenes/PlayDressing.h"

#include <string>

#include "core/GuiManager.h"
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
#include "scenes/FigureBuilder.h"
#include "scenes/FollowSkeleton.h"
#include "scenes/GamePlayLayout.h"
#include "scenes/OutfitModels.h"
#include "scenes/PropBuilder.h"
#include "shop/SoccerCPUSetter.h"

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

// A wall figure is the plain figure as a skeleton under an outfit dressed at random each time it takes
// its place (`SoccerCPUSetter`): body and tone, shirt cut and boots vary per figure, while every shirt
// cut wears the wall's outfit material, so the team shows the level's colours whatever the draw. The
// wall is one team: one pair of shorts, and no hats.
void DressWallFigure(engine::World& world, GameObject& body, const std::shared_ptr<engine::Material>& wear) {
  engine::Transform* figure = body.transform().Find(gameplay::kWallFigure);
  if (!figure) return;
  const Figure skeleton = FigureBuilder::Of(figure->gameObject());
  for (engine::MeshRenderer* part : skeleton.renderers) part->SetEnabled(false);
  auto& dresser = body.AddComponent<SoccerCPUSetter>();
  GameObject& outfit = BuildOutfitFigure(world, body.name() + "Outfit", figure, dresser);
  for (GameObject* shirt : dresser.playerTShirts) {
    if (!shirt) continue;
    for (auto* renderer : shirt->GetComponentsInChildren<engine::MeshRenderer>(true))
      renderer->SetMaterial(wear);
  }
  dresser.playerHats.clear();
  const auto& shorts = GuiManager::shorts();
  OutfitSetter::ShowOnly(dresser.playerShorts, shorts.empty() ? -1 : shorts.front()->index);
  dresser.playerShorts.clear();
  GiveRandomHair(outfit);
  FollowSkeleton::Rig(outfit, skeleton);
}

void DressOutfits(engine::World& world) {
  auto& setter = world.CreateGameObject("GoalKeeperSetter").AddComponent<GoalKeeperSetter>();
  for (const char* name : kOutfits) {
    setter.wearSkins.push_back(Outfit("wear", name));
    setter.glovesSkins.push_back(Outfit("gloves", name));
    setter.flagSkins.push_back(Outfit("flag", name));
    // Each outfit opens three pictures: a staged build may pause between outfits.
    engine::World::Checkpoint();
  }
  // As authored: the first outfit, until the level says otherwise.
  setter.wearGoalKeeperMat = engine::Material::Lit(engine::Color::White(), setter.wearSkins[0]);
  setter.glovesMat = engine::Material::Lit(engine::Color::White(), setter.glovesSkins[0]);
  setter.wearWallMat = engine::Material::Lit(engine::Color::White(), setter.wearSkins[1]);
  setter.flagMat = engine::Material::Lit(engine::Color::White(), setter.flagSkins[1]);
  setter.flagMat->SetDoubleSided(true);

  if (GameObject* keeper = world.Find("GoalKeeper"))
    Clothe(*keeper, setter.wearGoalKeeperMat, setter.glovesMat);
  if (Wall* wall = world.FindObjectOfType<Wall>(true)) {
    for (GameObject* figure : wall->_bodiesEditor) DressWallFigure(world, *figure, setter.wearWallMat);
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

// Wall players stand half a metre apart, less than a figure's width at the shoulders: they stand with
// the shoulders drawn in and the hands in front, and hop with the arms swung forward and up, so no arm
// ever reaches into the next player.
std::shared_ptr<const engine::AnimatorController> WallJump(const Wall& wall) {
  using engine::AnimatedProperty;
  constexpr float kShoulderX = 0.18f, kShoulderY = FigureBuilder::kShoulderHeight, kShoulderZ = -0.03f;
  const engine::Vector3 rest{0, FigureBuilder::kHipsHeight, 0}, up{0, FigureBuilder::kHipsHeight + 0.4f, 0};
  // The hands held in front (a positive x turn lifts an arm forward; a turn about z toward the middle).
  const engine::Vector3 guardL{20, 0, -8}, guardR{20, 0, 8}, raisedL{165, 0, -4}, raisedR{165, 0, 4};
  std::vector<engine::KeyframeTrack> stand, jump;
  for (GameObject* figure : wall._bodiesEditor) {
    const std::string name = figure->name() + "/" + gameplay::kWallFigure;
    for (const float side : {1.0f, -1.0f}) {
      const std::string arm = name + (side > 0 ? "/Hips/Torso/ArmL" : "/Hips/Torso/ArmR");
      const engine::Vector3 shoulder{side * kShoulderX, kShoulderY, kShoulderZ};
      const engine::Vector3 guard = side > 0 ? guardL : guardR, raised = side > 0 ? raisedL : raisedR;
      for (auto* clip : {&stand, &jump}) clip->push_back({arm, AnimatedProperty::Position, {{0, shoulder}}});
      stand.push_back({arm, AnimatedProperty::Rotation, {{0, guard}}});
      jump.push_back({arm, AnimatedProperty::Rotation, {{0, guard}, {0.35f, raised}, {1, guard}}});
    }
    jump.push_back({name + "/Hips", AnimatedProperty::Position, {{0, rest}, {0.4f, up}, {1, rest}}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Jump", engine::AnimatorParameterType::Trigger}};
  controller->states = {
      {"stand", engine::AnimationClip::FromTracks("wall stand", std::move(stand)), 1, true, 1, {}},
      {"Jump", engine::AnimationClip::FromTracks("wall jump", std::move(jump)), 0.7f, false, 1, {}}};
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
