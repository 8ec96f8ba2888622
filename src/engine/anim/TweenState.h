#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/Object.h"

namespace engine {

// One running tween, owned by the animation system; Tween handles point at it.
class TweenState {
 public:
  // `capture` reads the start value when the tween begins (after its delay); `apply` receives the
  // eased progress, 0 at the start value and 1 at the end value.
  TweenState(float duration, std::function<void()> capture, std::function<void(float)> apply);

  // Advances by `dt` seconds of the tween's clock; false once it has finished.
  bool Advance(float dt);
  // Stops it; with `complete` it first jumps to the end value and runs the completion callback.
  void Finish(bool complete);
  bool finished() const { return finished_; }
  // The tween stops by itself, without its callbacks, once any object it is linked to is destroyed.
  void Link(const Object& object);
  bool linkBroken() const;

  float delay = 0;
  Ease ease = Ease::Linear;
  bool ignoreTimeScale = false;
  int loops = 0;  // further passes after the first; -1 repeats for ever
  bool yoyo = false;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  const void* target = nullptr;  // the game object a transform tween moves, for Tween::KillAll
  std::int64_t bornFrame = -1;   // the frame it was created in does not advance it

 private:
  void ApplyProgress(float p);

  float duration_;
  float elapsed_ = 0;
  bool forward_ = true;
  bool started_ = false;
  bool finished_ = false;
  std::vector<Object::LifeToken> links_;
  std::function<void()> capture_;
  std::function<void(float)> apply_;
};

}  // namespace engine
