#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/OverlayButton.h"

namespace engine {

// What the full-screen advert card shows; the advert network owns the timing and fills this in.
struct AdCardView {
  std::string network = "Demo";
  std::string placement;
  bool rewarded = false;  // the card promises a reward for watching to the end
  float length = 5;       // seconds the advert plays
  float secondsLeft = 5;  // counting down to 0
  bool canSkip = false;   // the Skip button works now
  bool finished = false;  // played to its end: the Close button works
};

// The demo advert network's full-screen card: a dimmed backdrop over everything, the advert, its
// countdown and progress, a Skip button while skipping is allowed and a Close button once the
// advert has played. The card reads its view from `source` every frame (nothing on screen while it
// gives nothing) and reports the buttons through onSkip and onClose.
class AdCardScreen : public Behaviour {
 public:
  std::function<std::optional<AdCardView>()> source;
  std::function<void()> onSkip;
  std::function<void()> onClose;

  struct Layout {
    Rect card, art, progress, badge, button;
  };
  static Layout LayoutFor(float screenWidth, float screenHeight);
  bool showing() const { return showing_; }

  void OnGUI() override;

 private:
  OverlayButton button_;
  OverlayButton badgeButton_;
  bool showing_ = false;
};

}  // namespace engine
