#include "scenes/PlayLayer.h"

#include <string>
#include <vector>

#include "core/FxSetter.h"
#include "core/SentencesReader.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "meta/LoseLifes.h"
#include "physics/CameraManager.h"
#include "physics/Shoot.h"
#include "physics/Wall.h"
#include "play/AnimController.h"
#include "play/AnimEvents.h"
#include "play/AutoResetAfterShootFinish.h"
#include "play/BallSetter.h"
#include "play/BallTurn.h"
#include "play/BoxManager.h"
#include "play/ClockInGame.h"
#include "play/DianaScore.h"
#include "play/GameManager.h"
#include "play/JumpCaster.h"
#include "play/LevelManager.h"
#include "play/MoveAxis.h"
#include "play/RandomDiana.h"
#include "play/TriggerShot.h"
#include "quests/QuestPopup.h"
#include "quests/QuestReporter.h"
#include "scenes/BallEffects.h"
#include "scenes/DemoShooter.h"
#include "scenes/FigureBuilder.h"
#include "scenes/FollowSkeleton.h"
#include "scenes/GamePlayScene.h"
#include "scenes/KickerAnimations.h"
#include "scenes/OutfitModels.h"
#include "scenes/PingPong.h"
#include "scenes/PlayAids.h"
#include "scenes/PlayDressing.h"
#include "scenes/PlayEffects.h"
#include "scenes/PlayHud.h"
#include "scenes/PlayOffers.h"
#include "scenes/PlaySound.h"
#include "scenes/PropBuilder.h"
#include "scenes/UiKit.h"
#include "shop/SoccerPlayerSetter.h"

namespace freekick {
namespace {

using engine::GameObject;
using engine::Vector3;

// Authored values of the play layer, in metres and seconds.
constexpr float kKickZoneOffset = 0.7f;  // ahead of the ball, toward the keeper
constexpr Vector3 kKickZoneSize{2.4f, 1.2f, 0.3f};
constexpr float kKickHold = 0.25f;  // AnimController.delay
constexpr Vector3 kBoxesPos{0, 0, -1.6f};
constexpr float kTargetRadius = 0.42f;
constexpr int kScoreInGoal = 100;
constexpr int kScoreOutGoal = 150;
constexpr int kScoreMoving = 200;

// A round board facing the ball that adds its points whenever the ball strikes it.
GameObject& Target(engine::World& world, const std::string& name, engine::Transform& parent, Vector3 at,
                   int score) {
  GameObject& board = world.CreateGameObject(name, &parent);
  board.transform().SetLocalPosition(at);
  board.transform().SetLocalEulerAngles({90, 0, 0});  // the disc's face toward -z
  board.AddComponent<engine::MeshRenderer>(
      engine::MeshBuilder::Cylinder(kTargetRadius, 0.06f),
      engine::Material::Lit(engine::Color::White(), engine::Texture::Load("Textures/Targets/diana")));
  auto& collider = board.AddComponent<engine::CapsuleCollider>();
  collider.SetRadius(kTargetRadius);
  collider.SetHeight(2 * kTargetRadius);
  collider.SetDirection(1);
  board.AddComponent<engine::AudioSource>().SetClip(
      engine::AudioClip::Load("Sound/ball_hit_goal_extra_signal"));
  board.AddComponent<FxSetter>();
  auto& diana = board.AddComponent<DianaScore>();
  diana.score = score;
  diana.fxPrefab = gameplay::TargetHit;
  return board;
}

// The three target groups; the level's flags say which stand.
void BuildTargets(engine::World& world, const LevelInfo* level) {
  GameObject& inGoal = world.CreateGameObject("DianasInGoal");
  auto& chooser = inGoal.AddComponent<RandomDiana>();
  chooser.dianas = {&Target(world, "DianaTopLeft", inGoal.transform(), {-2.75f, 1.75f, 0.35f}, kScoreInGoal),
                    &Target(world, "DianaTopRight", inGoal.transform(), {2.75f, 1.75f, 0.35f}, kScoreInGoal),
                    &Target(world, "DianaCentre", inGoal.transform(), {0, 1.1f, 0.6f}, kScoreInGoal)};

  GameObject& outGoal = world.CreateGameObject("DianasOutGoal");
  Target(world, "DianaOutLeft", outGoal.transform(), {-5.2f, 1.3f, 0}, kScoreOutGoal);
  Target(world, "DianaOutRight", outGoal.transform(), {5.2f, 1.3f, 0}, kScoreOutGoal);

  GameObject& moving = world.CreateGameObject("DianasInMovement");
  GameObject& mover = Target(world, "DianaMoving", moving.transform(), {0, 1.4f, 0.25f}, kScoreMoving);
  mover.AddComponent<PingPong>().travel = {2.6f, 0, 0};

  inGoal.SetActive(level && level->dianasInGoal);
  outGoal.SetActive(level && level->dianasOutGoal);
  moving.SetActive(level && level->dianasInMovement);
}

engine::Animator& BuildKicker(engine::World& world) {
  GameObject& anchor = world.CreateGameObject("KickerAnchor");
  anchor.AddComponent<MoveAxis>();
  FigureBuilder::Look look;
  look.shirt = {0.12f, 0.35f, 0.85f, 1};
  look.shorts = {0.95f, 0.95f, 0.95f, 1};
  Figure figure = FigureBuilder::Build(world, "Kicker", look, "Player", false, &anchor.transform());
  figure.root->transform().SetLocalEulerAngles(
      {0, 180, 0});  // the figure faces -z; the anchor faces the goal
  auto& animator = figure.root->AddComponent<engine::Animator>();
  animator.SetController(KickerAnimations::Kicker());
  figure.root->AddComponent<AnimController>().delay = kKickHold;
  figure.root->AddComponent<AnimEvents>();
  // What shows is the worn outfit, moved by the plain figure's animated joints.
  for (engine::MeshRenderer* part : figure.renderers) part->SetEnabled(false);
  auto& dresser = figure.root->AddComponent<SoccerPlayerSetter>();
  GameObject& outfit = BuildOutfitFigure(world, "KickerOutfit", &figure.root->transform(), dresser);
  dresser.SkinSet();
  FollowSkeleton::Rig(outfit, figure);
  if (auto* camera = world.FindObjectOfType<CameraManager>(true))
    camera->figures.push_back(&figure.root->transform());
  return animator;
}

void BuildKickZone(engine::World& world, engine::Animator& kicker) {
  GameObject& zone = world.CreateGameObject("KickZone");
  auto& collider = zone.AddComponent<engine::BoxCollider>();
  collider.SetSize(kKickZoneSize);
  collider.SetIsTrigger(true);
  auto& trigger = zone.AddComponent<TriggerShot>();
  trigger.offset = kKickZoneOffset;
  trigger.anim = &kicker;
}

// A trigger in front of every wall figure: the ball reaching any of them makes the wall jump.
void BuildWallJumpZones(engine::World& world) {
  Wall* wall = world.FindObjectOfType<Wall>(true);
  if (!wall) return;
  for (GameObject* figure : wall->_bodiesEditor) {
    GameObject& zone = world.CreateGameObject("WallJumpZone", &figure->transform());
    zone.transform().SetLocalPosition({0, 1, 1.2f});
    auto& collider = zone.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.6f, 2, 0.4f});
    collider.SetIsTrigger(true);
    zone.AddComponent<JumpCaster>();
  }
}

// The worn ball's textures and its roll, on the ball's mesh.
void DressBall(engine::World& world) {
  Shoot* shoot = world.FindObjectOfType<Shoot>(true);
  if (!shoot || !shoot->_ball) return;
  auto* mesh = shoot->_ball->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
  if (!mesh) return;
  auto& setter = mesh->gameObject().AddComponent<BallSetter>();
  if (mesh->material()) setter.mats = {mesh->material()};
  mesh->gameObject().AddComponent<BallTurn>();
  // The worn ball's effect travels with the ball, not with its rolling skin.
  BuildBallEffects(world, shoot->_ball->gameObject());
}

}  // namespace

void BuildPlayLayer(engine::World& world) {
  engine::World::BuildScope scope(world);
  // The boot scene keeps the phrase dictionary; a play scene started on its own brings one.
  if (!SentencesReader::instance) world.CreateGameObject("SentencesReader").AddComponent<SentencesReader>();
  // The HUD, the goal banner and the result screen draw in both fonts: loaded here, their first atlas
  // pages are made with the scene rather than in the frame of the first glyph (or of the result).
  engine::Font::Default();
  engine::Font::DefaultBold();

  // The rules first: they score a shot before the turn rhythm looks at its end.
  GameObject& rules = world.CreateGameObject("GameManager");
  auto& clock = rules.AddComponent<ClockInGame>();
  clock.mins = 1;
  clock.SetEnabled(false);
  rules.AddComponent<GameManager>().clock = &clock;
  rules.AddComponent<LoseLifes>();
  rules.AddComponent<AutoResetAfterShootFinish>();

  GameObject& boxesPos = world.CreateGameObject("BoxesPos");
  boxesPos.transform().SetPosition(kBoxesPos);
  world.CreateGameObject("BoxManager").AddComponent<BoxManager>().boxesPos = &boxesPos;

  BuildTargets(world, LevelManager::currentLevel);
  engine::Animator& kicker = BuildKicker(world);
  BuildKickZone(world, kicker);
  BuildWallJumpZones(world);
  DressBall(world);

  HudSetter& hud = BuildPlayHud(world, clock, kicker);
  GameObject& goalFx = gameplay::BuildGoalFx(world);
  BuildPlayDressing(world);
  BuildPlaySound(world, goalFx);
  BuildPlayAids(world);
  BuildPlayOffers(world, hud, *rules.GetComponent<GameManager>());

  // Quests hear each shot after the rules have scored it; their pop-up sits under the HUD's panels.
  world.CreateGameObject("QuestReporter").AddComponent<QuestReporter>();
  BuildQuestPopup(ui::Canvas(world, "QuestCanvas", 5));
}

void BuildDemoLevelScene(engine::World& world, const char* levelId) {
  engine::World::BuildScope scope(world);
  LevelManager::currentLevel = LevelManager::Find(levelId);
  BuildGamePlayScene(world);
  auto& shooter = world.CreateGameObject("DemoShooter").AddComponent<DemoShooter>();
  // After the kicker's run-up and hold.
  shooter.delay = 2.2f;
  shooter.swipes = {{{0.5f, 0.1f}, {0.61f, 0.52f}}, {{0.5f, 0.1f}, {0.39f, 0.52f}}};
}

void BuildDemoLevelScene(engine::World& world) {
  BuildDemoLevelScene(world, "Level000");
}

void BuildDemoSwipeScene(engine::World& world) {
  BuildDemoLevelScene(world, "Level030");  // with a wall
  if (auto* shooter = world.FindObjectOfType<DemoShooter>()) shooter->hold = 4.0f;
}

}  // namespace freekick
