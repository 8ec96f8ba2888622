#include "engine/platform/App.h"

#include "engine/platform/Input.h"

namespace engine {
namespace {
App* g_app = nullptr;
}

App::App(std::unique_ptr<PlatformBackend> backend) : backend_(std::move(backend)), previous_(g_app) { g_app = this; }

App::~App() {
  if (g_app == this) g_app = previous_;
}

App* App::Current() { return g_app; }

bool App::RunFrame() {
  if (quit_) return false;
  if (!backend_->PollEvents()) {
    quit_ = true;
    return false;
  }
  Input::BeginFrame();
  world_.Step(backend_->FrameDelta());
  backend_->Present();
  return !quit_;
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
