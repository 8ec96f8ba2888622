#pragma once

#include <functional>

namespace freekick {

// What the map's screens ask of parts that come later: the rating prompt (RateMeManager). Each starts
// with the answer of a part that is absent; that part points it at itself when it joins.
class MetaSeams {
 public:
  // RateMeManager.ShowRate on its single instance. Until the prompt exists nothing is shown.
  static std::function<void()> ShowRate;

  // Back to the absent parts (tests).
  static void Reset();
};

}  // namespace freekick
