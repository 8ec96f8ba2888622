/*
 * Runs the clock of a single tween. Advance spends frame time on the delay first, captures the
 * start value once, then turns elapsed time into eased progress. Running out of passes and being
 * killed both end in Finish.
 */
#include "engine/anim/TweenState.h"

#include <algorithm>

namespace engine {

TweenState::TweenState(float duration, std::function<void()> capture, std::function<void(float)> apply)
    : duration_(std::max(0.0f, duration)), capture_(std::move(capture)), apply_(std::move(apply)) {}

void TweenState::Link(const Object& object) {
  links_.push_back(object.lifeToken());
}

bool TweenState::linkBroken() const {
  return std::any_of(links_.begin(), links_.end(), [](const Object::LifeToken& l) { return l.expired(); });
}

void TweenState::ApplyProgress(float p) {
  const float e = Evaluate(ease, p);
  apply_(forward_ ? e : 1.0f - e);
  if (onUpdate) onUpdate();
}

bool TweenState::Advance(float dt) {
  if (finished_) return false;
  if (linkBroken()) {
    finished_ = true;
    return false;
  }
  float left = std::max(0.0f, dt);
  if (delay > 0) {
    if (left < delay) {
      delay -= left;
      return true;
    }
    // The rest of the frame counts towards the tween: a delay of 0.5 and a step of 0.7 leave 0.2.
    left -= delay;
    delay = 0;
  }
  if (!started_) {
    started_ = true;
    if (capture_) capture_();
  }
  elapsed_ += left;
  // One long step can cover several passes: with duration 1, loops 3 and elapsed 2.5, two passes
  // are used up and 0.5 remains. A zero duration finishes at once whatever the loop count, which
  // also keeps the division below valid.
  while (duration_ <= 0 || elapsed_ >= duration_) {
    if (loops == 0 || duration_ <= 0) {
      Finish(true);
      return false;
    }
    if (loops > 0) --loops;
    elapsed_ -= duration_;
    if (yoyo) forward_ = !forward_;
  }
  ApplyProgress(elapsed_ / duration_);
  return true;
}

void TweenState::Finish(bool complete) {
  if (finished_) return;
  // Set before the callbacks run, so a Kill from inside one of them returns at once.
  finished_ = true;
  if (!complete || linkBroken()) return;
  if (!started_) {
    started_ = true;
    if (capture_) capture_();
  }
  ApplyProgress(1.0f);
  if (onComplete) onComplete();
}

}  // namespace engine
