/*
 * Builds the banner strip once, hidden, and lays it out again whenever the view from source
 * changes. LateUpdate keeps the last view in shown_ and returns early while it stays the same. A
 * tap is passed to onClick and does not hide the strip; only an empty view does.
 */
#include "engine/sdkscreens/BannerStrip.h"

#include "engine/core/GameObject.h"
#include "engine/sdkscreens/ScreenBuilder.h"
#include "engine/sdkscreens/SdkScreenStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

using B = ScreenBuilder;
using S = SdkScreenStyle;

void BannerStrip::Awake() {
  canvas_ = &B::Canvas(gameObject(), kSortingOrder);
  strip_ = &B::Place(*canvas_, "Banner", {0.5f, 0}, {1080, 50 * kUnit}, {0, 0}, {0.5f, 0});
  B::Fill(*strip_, S::kAccent);
  B::Fill(B::Stretch(*strip_, "Edge", {0, 1}, {1, 1}, {0, -8}, {0, 0}), S::kGold);
  GameObject& tag = B::Place(*strip_, "Tag", {0, 0.5f}, {90, 60}, {30, 0}, {0, 0.5f});
  B::Fill(tag, S::kGold);
  B::Label(tag, "AD", S::kSmall, S::kInk);
  B::Label(B::Stretch(*strip_, "Slogan", {0, 0}, {1, 1}, {150, 0}, {-220, 0}),
           "FREEKICK: SCORE FROM ANYWHERE", 34, Color::White(), TextAnchor::MiddleLeft);
  network_ = &B::Label(B::Stretch(*strip_, "Network", {1, 0}, {1, 1}, {-220, 0}, {-30, 0}), "", S::kSmall,
                       {1, 1, 1, 0.75f}, TextAnchor::MiddleRight);
  // The button sits on the strip itself, so the whole banner is the tap target.
  Button& button = strip_->AddComponent<Button>();
  button.onClick.Add(this, &BannerStrip::Clicked);
  canvas_->SetActive(false);
}

bool BannerStrip::showing() const {
  return canvas_ && canvas_->activeSelf();
}
Rect BannerStrip::rect() const {
  return RectTransform::Of(*strip_).screenRect();
}

void BannerStrip::LateUpdate() {
  const std::optional<BannerView> view = source ? source() : std::nullopt;
  if (view == shown_) return;
  shown_ = view;
  canvas_->SetActive(view.has_value());
  if (!view) return;
  network_->SetText(view->network);
  RectTransform& rt = RectTransform::Of(*strip_);
  // Used as the vertical anchor and pivot alike: 1 hangs the strip down from the top edge, 0
  // stands it on the bottom one.
  const float edge = view->top ? 1.0f : 0.0f;
  // Smart banners stretch across the canvas; standard ones keep 320 units, centred.
  if (view->smart) {
    // Anchored to both sides, the width is the canvas's plus a delta of 0; the height is 50 *
    // 3.375 = 168.75.
    rt.SetAnchors({0, edge}, {1, edge});
    rt.SetSizeDelta({0, 50 * kUnit});
  } else {
    rt.SetAnchors({0.5f, edge}, {0.5f, edge});
    rt.SetSizeDelta({320 * kUnit, 50 * kUnit});
  }
  // Anchors, size, pivot and position are all set on each change, so nothing is left over from the
  // previous layout.
  rt.SetPivot({0.5f, edge});
  rt.SetAnchoredPosition({0, 0});
}

void BannerStrip::Clicked() {
  if (onClick) onClick();
}

}  // namespace engine
