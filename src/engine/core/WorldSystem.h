#pragma once

namespace engine {

// An engine service that takes part in the frame loop (physics, animation, rendering, audio).
// Lower order runs first within a phase.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual int order() const { return 0; }
  // After FixedUpdate and the routines waiting for a fixed step; physics steps and reports here.
  virtual void FixedStep(double dt) { (void)dt; }
  // After delayed calls: animators and tweens.
  virtual void Animate(double dt) { (void)dt; }
  // After LateUpdate: draw the frame.
  virtual void Render() {}
  // Once per frame after deferred destruction.
  virtual void FrameEnd() {}
  // A staged scene switches in: until the next frame that runs, frames show what was drawn last, while
  // the objects it was drawn from go.
  virtual void Hold() {}
  // The staged scene has started, in a held frame still: one-time work its first frame would do (laying
  // out, baking) can be done here ahead, in pieces with World::Checkpoint() between them.
  virtual void WarmUp() {}
};

}  // namespace engine
