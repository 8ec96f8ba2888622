#include "scenes/BuildOnFirstShow.h"

#include <utility>

namespace freekick {

void BuildOnFirstShow::Awake() {
  // Taken out first, so that the builder runs once whatever it shows or hides.
  if (std::function<void()> run = std::exchange(build, nullptr)) run();
}

}  // namespace freekick
