#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdUnitSettings.h"
#include "engine/sdk/AdsSdk.h"

namespace engine::sdk {

// The full-screen advert a local network is playing: at most one at a time. It holds what the
// advert card draws (network, countdown, whether the skip button is live, whether it has played to
// the end) and takes the card's two buttons, Skip and Close. Time is real time.
class AdScreen {
 public:
  // What the advert's end reports: true when it was watched to the end.
  using Ended = std::function<void(bool watched)>;

  // Puts an advert of `owner` (the network) on screen; false when one is already there.
  static bool Open(const void* owner, AdInfo info, const AdUnitSettings& unit, Ended ended);
  // Takes the owner's advert off the screen without reporting its end (the network is going away).
  static void Discard(const void* owner);
  // The advert on screen, or nullptr.
  static AdScreen* current();

  const AdInfo& info() const { return info_; }
  float length() const { return length_; }
  float elapsed() const;
  float remaining() const;
  bool watched() const { return elapsed() >= length_; }
  bool canSkip() const;
  // Ends the advert before its end (when skipping is allowed); it was not watched.
  bool Skip();
  // Ends the advert after its end; before that, Close does nothing.
  bool Close();

  ~AdScreen();
  AdScreen(const AdScreen&) = delete;
  AdScreen& operator=(const AdScreen&) = delete;

 private:
  AdScreen(const void* owner, AdInfo info, const AdUnitSettings& unit, Ended ended);
  void End(bool watched);

  const void* owner_;
  AdInfo info_;
  float length_;
  float skipAfter_;
  double openedAt_;
  Ended ended_;
};

}  // namespace engine::sdk
