#include "app/WindowSetup.h"

#include "engine/render/GlRenderer.h"

namespace freekick {

std::unique_ptr<engine::SdlWindowBackend> OpenWindow(const Options& options) {
  engine::WindowOptions w;
  w.width = options.width;
  w.height = options.height;
  auto window = std::make_unique<engine::SdlWindowBackend>(w);
  if (!window->Open()) return nullptr;
  window->SetPresenter(std::make_unique<engine::GlRenderer>());
  if (!options.screenshot.empty()) window->ScreenshotAfter(options.screenshot, options.after);
  return window;
}

}  // namespace freekick
