#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class GameObject;
class Text;

struct BannerView {
  std::string network = "Demo";
  bool top = false;   // along the top edge instead of the bottom
  bool smart = true;  // the screen's full width; otherwise the standard 320 x 50 units

  bool operator==(const BannerView&) const = default;
};

// The demo advert network's banner: a strip along the bottom (or top) edge, on a canvas above the
// game's and below the full-screen card, while `source` gives a view. A tap on it calls onClick.
class BannerStrip : public Behaviour {
 public:
  static constexpr int kSortingOrder = 900;
  // A banner unit is 1/320 of the reference width: 50 of them high.
  static constexpr float kUnit = 1080.0f / 320.0f;

  std::function<std::optional<BannerView>()> source;
  std::function<void()> onClick;

  bool showing() const;
  // On screen, pixels from the bottom left.
  Rect rect() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  void Clicked();

  GameObject* canvas_ = nullptr;
  GameObject* strip_ = nullptr;
  Text* network_ = nullptr;
  std::optional<BannerView> shown_;
};

}  // namespace engine
