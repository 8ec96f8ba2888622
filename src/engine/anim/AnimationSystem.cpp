/*
 * Steps a world's animators and then its tweens. Both loops run code that may add or remove
 * entries, so entries are only appended or nulled during a loop and the lists are compacted after
 * it. The loops go by index up to a count taken beforehand, because an append may move the
 * vector's storage.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/TweenState.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
  // A second entry would update the animator twice a frame.
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

// Leaves a hole while animating, so the running loop keeps its place.
void AnimationSystem::Remove(Animator& animator) {
  std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr));
}

void AnimationSystem::AddTween(std::shared_ptr<TweenState> tween) {
  tweens_.push_back(std::move(tween));
}

void AnimationSystem::KillTweens(const void* target) {
  for (const auto& t : tweens_) {
    // Nothing is erased here; Animate drops finished tweens after its loop, so a kill from a
    // callback does not shift the list.
    if (t->target == target) t->Finish(false);
  }
}

size_t AnimationSystem::animatorCount() const {
  // Holes left by Remove are not counted.
  return std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a != nullptr; });
}

size_t AnimationSystem::tweenCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished(); });
}

void AnimationSystem::Animate(double dt) {
  const float gameDelta = static_cast<float>(dt);
  const float realDelta = static_cast<float>(world_.clock().unscaledDeltaTime);
  const auto frame = world_.clock().frameCount;

  // Animators made live during this loop wait for the next frame.
  const size_t animatorCount = animators_.size();
  for (size_t i = 0; i < animatorCount; ++i) {
    if (Animator* a = animators_[i]; a && a->isActiveAndEnabled()) a->Update(gameDelta);
  }
  animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());

  // Callbacks may add tweens; those join the list behind and start next frame.
  const size_t tweenCount = tweens_.size();
  for (size_t i = 0; i < tweenCount; ++i) {
    // A copied pointer, since a callback may add a tween and move the storage; it also keeps the
    // tween alive during Advance.
    const std::shared_ptr<TweenState> t = tweens_[i];
    // A tween added earlier in this frame waits too, so it is not advanced by time from before it
    // existed.
    if (t->bornFrame == frame) continue;
    t->Advance(t->ignoreTimeScale ? realDelta : gameDelta);
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const auto& t) { return t->finished() || t->linkBroken(); }),
                tweens_.end());
}

}  // namespace engine
