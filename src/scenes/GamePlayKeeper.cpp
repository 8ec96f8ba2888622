/*
 * Assembles the goalkeeper: a visible figure with the components that move him, and an undrawn
 * clone whose animator is wired in beside his. The goal and the ball must be built first, since
 * BuildKeeper hands their transforms to the keeper and writes the keeper's own transform back into
 * the shot controller. The two animation sets made here go both to the animators and to the level
 * control.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "physics/BallTarget.h"
#include "physics/GoalKeeper.h"
#include "physics/GoalKeeperClone.h"
#include "physics/GoalKeeperHorizontalFly.h"
#include "physics/GoalKeeperLevel.h"
#include "physics/GoalKeeperPart.h"
#include "physics/Shoot.h"
#include "scenes/FigureBuilder.h"
#include "scenes/GamePlayLayout.h"
#include "scenes/GamePlayParts.h"
#include "scenes/KeeperAnimations.h"

namespace freekick::gameplay {
namespace {

// Quick at first, then slowing to a stop: 0.5 gives 1 - 0.25 = 0.75. The input is not clamped, and
// past 1 the result falls again.
float EaseOut(float t) {
  return 1.0f - (1.0f - t) * (1.0f - t);
}

GoalKeeperClone& BuildClone(engine::World& world, engine::Animator*& animator) {
  // Never drawn and never in the ball's way: an animator and its reach marks only.
  engine::GameObject& clone = world.CreateGameObject("GoalKeeperClone");
  animator = &clone.AddComponent<engine::Animator>();
  auto& reach = clone.AddComponent<GoalKeeperClone>();
  // The marks below sit at the same distance, so the two have to change together. Left is +x, as
  // it is for the keeper's arms in his poses.
  reach.nearDistanceLeft = reach.nearDistanceRight = kKeeperReach;
  reach._pointLeft = &world.CreateGameObject("ReachLeft", &clone.transform()).transform();
  reach._pointLeft->SetLocalPosition({kKeeperReach, 0, 0});
  reach._pointRight = &world.CreateGameObject("ReachRight", &clone.transform()).transform();
  reach._pointRight->SetLocalPosition({-kKeeperReach, 0, 0});
  return reach;
}

}  // namespace

void BuildKeeper(engine::World& world, const GoalParts& goal, const BallParts& ball) {
  const FigureBuilder::Look look{.shirt = {0.95f, 0.85f, 0.15f, 1},
                                 .shorts = {0.1f, 0.1f, 0.12f, 1},
                                 .skin = {0.87f, 0.67f, 0.52f, 1},
                                 .hands = {0.95f, 0.95f, 0.95f, 1},
                                 .hair = {0.03f, 0.03f, 0.03f, 1}};
  Figure figure = FigureBuilder::Build(world, "GoalKeeper", look, "Player", true);
  engine::GameObject& root = *figure.root;
  auto& animator = root.AddComponent<engine::Animator>();
  const auto keeperSet = KeeperAnimations::Keeper(kKeeperReach, kSaveSeconds, kRecoverSeconds);
  animator.SetController(keeperSet);

  engine::Animator* cloneAnimator = nullptr;
  GoalKeeperClone& clone = BuildClone(world, cloneAnimator);
  // The clone's single state has no clip, only a length. It takes the same kSaveSeconds as the
  // keeper's dive, which keeps the two in step.
  const auto cloneSet = KeeperAnimations::Clone(kSaveSeconds);
  cloneAnimator->SetController(cloneSet);

  auto& keeper = root.AddComponent<GoalKeeper>();
  keeper._ball = &ball.shoot->transform();
  keeper._ballTarget = ball.ballTarget;
  keeper._poleLeft = goal.poleLeft;
  keeper._poleRight = goal.poleRight;
  keeper._animator = &animator;
  keeper._animatorSave = cloneAnimator;
  ball.shoot->_goalKeeper = &root.transform();

  auto& fly = root.AddComponent<GoalKeeperHorizontalFly>();
  fly._goalKeeper = &keeper;
  fly._animator = &animator;
  fly._clone = &clone;
  fly._curve = EaseOut;
  // Has to follow the figure's build, because only colliders that exist by now get a part.
  for (auto* limb : root.GetComponentsInChildren<engine::Collider>())
    limb->gameObject().AddComponent<GoalKeeperPart>();

  // Every level dives with the same animations; the levels differ in timing and extra reach.
  auto& levels = world.CreateGameObject("GoalKeeperLevel").AddComponent<GoalKeeperLevel>();
  levels._animator = &animator;
  levels._animatorClone = cloneAnimator;
  // Both lists take their size from _levels, so index i means the same level in all three.
  levels._animatorControllers.assign(levels._levels.size(), keeperSet);
  levels._animatorControllerClones.assign(levels._levels.size(), cloneSet);

  auto& target = world.CreateGameObject("BallTargetControl").AddComponent<BallTarget>();
  target._ball = &ball.shoot->transform();
  target._ballTarget = ball.ballTarget;
  target._ballTargetPrevious = ball.ballTargetPrevious;
  target._endPoint = goal.endPoint;
}

}  // namespace freekick::gameplay
