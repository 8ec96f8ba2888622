#pragma once

#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Animator;
class TweenState;
class World;

// Runs the live animators, in the order they became live, and then the tweens, once a frame in the
// animation phase (after the delayed calls, before LateUpdate).
class AnimationSystem : public WorldSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}

  void Animate(double dt) override;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void AddTween(std::shared_ptr<TweenState> tween);
  void KillTweens(const void* target);
  size_t animatorCount() const;
  size_t tweenCount() const;

 private:
  World& world_;
  std::vector<Animator*> animators_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
