#pragma once

#include <memory>
#include <string>

namespace engine {

// What the app loop needs from the platform: events in, a frame's real time, and presenting the
// drawn frame. The headless backend advances a manual clock; the windowed one lives with the renderer.
class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  virtual bool headless() const = 0;
  // Feeds input for the coming frame; false when the platform asks to quit.
  virtual bool PollEvents() = 0;
  // Real seconds the coming frame lasts.
  virtual double FrameDelta() = 0;
  virtual void Present() {}
  // What presenting the last frame cost and prepared, for the slow-frame report; empty if nothing.
  virtual std::string presentNote() const { return {}; }
};

// A fixed frame step of real time (1/60 s by default), as fast as the machine goes.
class HeadlessBackend : public PlatformBackend {
 public:
  explicit HeadlessBackend(double frameStep = 1.0 / 60.0) : frameStep_(frameStep) {}
  bool headless() const override { return true; }
  bool PollEvents() override { return true; }
  double FrameDelta() override { return frameStep_; }
  void SetFrameStep(double step) { frameStep_ = step; }

 private:
  double frameStep_;
};

}  // namespace engine
