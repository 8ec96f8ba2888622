#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {

// The app loop: platform events -> input -> one world frame -> present.
class App {
 public:
  explicit App(std::unique_ptr<PlatformBackend> backend);
  ~App();

  static App* Current();

  World& world() { return world_; }
  PlatformBackend& backend() { return *backend_; }
  bool headless() const { return backend_->headless(); }

  // One frame; false once the app should stop.
  bool RunFrame();
  // Frames until Quit or the platform asks to stop.
  void Run();
  void Quit() { quit_ = true; }
  // Logs every frame whose CPU time on this thread passes `milliseconds` (0: none), split into the
  // world's step and presenting, with what the presenter had to prepare.
  void ReportFramesOver(double milliseconds) { reportOver_ = milliseconds; }
  // CPU time the calling thread has used.
  static double ThreadCpuMilliseconds();
  bool quitting() const { return quit_; }

 private:
  std::unique_ptr<PlatformBackend> backend_;
  World world_;
  bool quit_ = false;
  bool writesBehind_ = false;  // this app turned the write-behind on, so it turns it off
  double reportOver_ = 0;
  App* previous_ = nullptr;
};

// Game-facing application facts and controls.
class Application {
 public:
  static void Quit();
  static bool isHeadless();
};

}  // namespace engine
