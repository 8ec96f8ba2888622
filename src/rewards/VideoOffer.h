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
  // Asks the mediator for a video on behalf of `asker`.
  static void Show(const void* asker);
  // `asker` asked for the last rewarded video put on screen. An offer whose video was closed early
  // still holds its own mark; without this it would also take the next video, asked for by another.
  static bool AskedBy(const void* asker);
  // "Monetization" / `monetization` / "time" or "shots", then `levelAction` directly followed by "time"
  // or "shoots" under the level's id and under "Global Levels". Timed means `secs` above 0.
  static void SendAccepted(const std::string& monetization, const std::string& levelAction,
                           const LevelInfo* level);

 private:
  static inline const void* asker_ = nullptr;
  static inline bool asking_ = false;
};

}  // namespace freekick
