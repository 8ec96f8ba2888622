/*
 * Keeps one list, shared by all scenes, of the enabled BackClose components, appended on enable
 * and erased on disable.
 */
#include "scenes/BackClose.h"

#include <algorithm>

namespace freekick {
namespace {
std::vector<BackClose*>& Shown() {
  static std::vector<BackClose*> shown;
  return shown;
}
}  // namespace

void BackClose::OnEnable() {
  Shown().push_back(this);
}

void BackClose::OnDisable() {
  std::erase(Shown(), this);
}

const std::vector<BackClose*>& BackClose::shown() {
  return Shown();
}

}  // namespace freekick
