#include "engine/platform/App.h"

#include <time.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {
App* g_app = nullptr;
}

App::App(std::unique_ptr<PlatformBackend> backend) : backend_(std::move(backend)), previous_(g_app) {
  g_app = this;
  // In a window a save's fsyncs would land in the frame that made it (a win books three files and a
  // folder); headless runs keep every write synchronous, so their flush counts and results stay exact.
  if (!backend_->headless() && !Files::writeBehind()) {
    Files::SetWriteBehind(true);
    writesBehind_ = true;
  }
}

App::~App() {
  if (writesBehind_) Files::SetWriteBehind(false);
  if (g_app == this) g_app = previous_;
}

App* App::Current() { return g_app; }

bool App::RunFrame() {
  if (quit_) return false;
  if (!backend_->PollEvents()) {
    quit_ = true;
    Files::Drain();
    return false;
  }
  const bool timed = reportOver_ > 0;
  const double start = timed ? ThreadCpuMilliseconds() : 0;
  Input::BeginFrame();
  {
    // What a frame saves shares one flush of the data folder, and a preference set several times (or
    // many preferences, as a first start sets) is written once.
    Files::Batch saves;
    world_.Step(backend_->FrameDelta());
  }
  const double stepped = timed ? ThreadCpuMilliseconds() : 0;
  // A held frame (a staged scene switching in) changes nothing on screen: the window keeps the last
  // picture, and the switch's next slice follows at once rather than after drawing it all again.
  const bool held = world_.heldFrame();
  if (!held) backend_->Present();
  if (timed) {
    const double end = ThreadCpuMilliseconds();
    if (end - start > reportOver_) {
      Log::Infof("Frame {} ({}{}): {:.2f} ms of CPU: world {:.2f} ms, present {:.2f} ms{}",
                 world_.clock().frameCount, SceneManager::activeSceneName(), held ? ", held" : "",
                 end - start, stepped - start, end - stepped, held ? std::string() : backend_->presentNote());
    }
  }
  if (quit_) Files::Drain();
  return !quit_;
}

double App::ThreadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void App::Run() {
  while (RunFrame()) {
  }
}

void Application::Quit() {
  if (App* a = App::Current()) a->Quit();
}

bool Application::isHeadless() {
  App* a = App::Current();
  return !a || a->headless();
}

}  // namespace engine
