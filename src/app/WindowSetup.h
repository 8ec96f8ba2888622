#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/platform/SdlWindowBackend.h"

namespace freekick {

// The game's window as the options ask for it: size, the GL renderer, and the screenshot to take.
// nullptr, with a log line, when no window can be opened (no display, no GL).
std::unique_ptr<engine::SdlWindowBackend> OpenWindow(const Options& options);

}  // namespace freekick
