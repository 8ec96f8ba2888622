#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/OverlayButton.h"

namespace engine {

struct BannerView {
  std::string network = "Demo";
  bool top = false;   // along the top edge instead of the bottom
  bool smart = true;  // the screen's full width; otherwise the standard 320 x 50 units
};

// The demo advert network's banner: a strip along the bottom (or top) edge while `source` gives a
// view. A tap on it calls onClick.
class BannerStrip : public Behaviour {
 public:
  std::function<std::optional<BannerView>()> source;
  std::function<void()> onClick;

  static Rect RectFor(const BannerView& view, float screenWidth, float screenHeight);
  bool showing() const { return showing_; }

  void OnGUI() override;

 private:
  OverlayButton button_;
  bool showing_ = false;
};

}  // namespace engine
