#pragma once

#include <string>

namespace freekick {

class LevelInfo;

// What the video offers share: the mediator's readiness and show, and the three analytics lines of an
// extra bought on a level (the monetization line, then the level's and the global line).
class VideoOffer {
 public:
  // False while the mediator is absent.
  static bool Ready();
  static void Show();
  // "Monetization" / `monetization` / "time" or "shots", then `levelAction` directly followed by "time"
  // or "shoots" under the level's id and under "Global Levels". Timed means `secs` above 0.
  static void SendAccepted(const std::string& monetization, const std::string& levelAction,
                           const LevelInfo* level);
};

}  // namespace freekick
