/*
 * Raises a set of UI elements by the height of a bottom banner and puts them back when it goes.
 * LiftAboveBanner fills the list, Start records each element's resting position, and LateUpdate
 * moves them when the inset changes.
 */
#include "scenes/BannerInset.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdkscreens/BannerStrip.h"
#include "engine/sdkscreens/SdkScreens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace freekick {

void BannerInset::Start() {
  canvas_ = GetComponentInParent<engine::Canvas>();
  screens_ = world().FindObjectOfType<engine::SdkScreens>();
  if (screens_) screensLife_ = screens_->lifeToken();
  // Index i here belongs to lifted[i], so the list must be complete before Start.
  for (engine::RectTransform* rect : lifted) rest_.push_back(rect->anchoredPosition());
}

float BannerInset::Inset() const {
  if (!screens_ || screensLife_.expired() || !canvas_ || canvas_->scaleFactor() <= 0) return 0;
  const engine::BannerStrip& banner = screens_->banner();
  if (!banner.showing()) return 0;
  const engine::Rect strip = banner.rect();
  // Only a banner along the bottom edge is in the way.
  if (strip.y > 1) return 0;
  // Converts screen pixels to canvas units: a 150 pixel strip at scale 1.5 lifts by 100.
  return strip.height / canvas_->scaleFactor();
}

void BannerInset::LateUpdate() {
  const float inset = Inset();
  // The initial -1 matches no real inset, so the first pass writes positions.
  if (inset == applied_) return;
  applied_ = inset;
  for (size_t i = 0; i < lifted.size(); ++i) {
    lifted[i]->SetAnchoredPosition({rest_[i].x, rest_[i].y + inset});
  }
}

void LiftAboveBanner(engine::GameObject& holder, std::initializer_list<engine::GameObject*> elements) {
  auto& inset = holder.AddComponent<BannerInset>();
  for (engine::GameObject* element : elements) {
    if (element) inset.lifted.push_back(&engine::RectTransform::Of(*element));
  }
}

}  // namespace freekick
