/*
 * Answers a finished shot by firing a random trigger on the crowd's animator.
 */
#include "play/AnimAudience.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "physics/GoalDetermine.h"
#include "play/GameManager.h"

namespace freekick {

void AnimAudience::Awake() {
  anim = GetComponent<engine::Animator>();
}

void AnimAudience::OnEnable() {
  GoalDetermine::EventFinishShoot.Add(this, &AnimAudience::Goal);
}

void AnimAudience::OnDisable() {
  GoalDetermine::EventFinishShoot.Remove(this, &AnimAudience::Goal);
}

void AnimAudience::Goal(bool isGoal, Area) {
  const int score = GameManager::currentScore();
  // A miss cheers only if the score differs from the one at this figure's last cheer: after 100, a
  // miss at 150 cheers, and another still at 150 does not.
  if (!isGoal && score == lastScore) return;
  SetRandomAnim();
  lastScore = score;
}

void AnimAudience::SetRandomAnim() {
  if (animationKeys.empty()) return;
  const std::string& key =
      animationKeys[engine::Random::Looks().Range(0, static_cast<int>(animationKeys.size()))];
  if (anim) anim->SetTrigger(key);
  // Recorded even when there is no animator to trigger.
  lastTrigger = key;
}

}  // namespace freekick
