#include "engine/sdkscreens/AdCardScreen.h"

#include <cmath>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/OverlayPainter.h"
#include "engine/sdkscreens/SdkScreenStyle.h"

namespace engine {
namespace {

using S = SdkScreenStyle;

// The advert itself: bands of colour with the house's slogan, the same for every placement.
void DrawArt(OverlayPainter& p, const Rect& art, const AdCardView& v, float k) {
  p.Fill(art, S::kAccentDark);
  const int bands = 7;
  for (int i = 0; i < bands; ++i) {
    const float t = static_cast<float>(i) / bands;
    const Color c{0.10f + 0.5f * t, 0.45f - 0.2f * t, 0.85f - 0.4f * t, 1};
    p.Fill({art.x, art.y + art.height * t, art.width, art.height / bands + 1}, c);
  }
  const float mid = art.y + art.height * 0.5f;
  p.Text({art.x, mid + 120 * k, art.width, 120 * k}, "FREEKICK", 100 * k, Color::White());
  p.Text({art.x, mid + 20 * k, art.width, 70 * k}, "SCORE FROM ANYWHERE", 40 * k, S::kGold);
  const std::string kind = v.rewarded ? "REWARDED VIDEO" : "ADVERT";
  p.Text({art.x, mid - 120 * k, art.width, 60 * k}, kind, S::kBody * k, Color::White());
  if (!v.placement.empty()) {
    p.Text({art.x, mid - 190 * k, art.width, 50 * k}, v.placement, S::kSmall * k, {1, 1, 1, 0.75f});
  }
}

}  // namespace

AdCardScreen::Layout AdCardScreen::LayoutFor(float w, float h) {
  const float k = std::min(w / 1080.0f, h / 1920.0f);
  Layout l;
  const float cw = std::min(w - 60 * k, 940 * k), ch = std::min(h - 120 * k, 1500 * k);
  l.card = {(w - cw) / 2, (h - ch) / 2, cw, ch};
  l.button = {l.card.x + 60 * k, l.card.y + 60 * k, cw - 120 * k, 150 * k};
  l.art = {l.card.x + 30 * k, l.button.y + l.button.height + 60 * k, cw - 60 * k, 0};
  l.art.height = l.card.y + ch - 150 * k - l.art.y;
  l.progress = {l.art.x, l.art.y - 24 * k, l.art.width, 12 * k};
  l.badge = {l.card.x + cw - 130 * k, l.card.y + ch - 125 * k, 100 * k, 100 * k};
  return l;
}

void AdCardScreen::OnGUI() {
  const std::optional<AdCardView> view = source ? source() : std::nullopt;
  showing_ = view.has_value();
  if (!view) return;
  const AdCardView& v = *view;
  const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float k = OverlayPainter::Scale();
  const Layout l = LayoutFor(w, h);
  OverlayPainter p;
  p.Fill({0, 0, w, h}, S::kBackdrop);
  p.Fill(l.card, S::kPanel);
  // Header: who serves the advert, and the countdown or the way out.
  const Rect header{l.card.x, l.badge.y - 5 * k, l.card.width, 110 * k};
  p.Text({l.card.x + 40 * k, header.y, 500 * k, header.height}, "AD  " + v.network, S::kSmall * k, S::kMuted,
         TextAlign::Left);
  p.Fill(l.badge, v.finished ? S::kInk : S::kAccent);
  const std::string badge =
      v.finished ? "X" : std::to_string(static_cast<int>(std::ceil(std::max(0.0f, v.secondsLeft))));
  p.Text(l.badge, badge, 48 * k, Color::White());

  DrawArt(p, l.art, v, k);
  const float played = v.length > 0 ? Mathf::Clamp01(1 - v.secondsLeft / v.length) : 1;
  p.Fill(l.progress, S::kButton);
  p.Fill({l.progress.x, l.progress.y, l.progress.width * played, l.progress.height}, S::kGold);

  // One button: Close once played, Skip while allowed, otherwise a note of what is left.
  const bool live = v.finished || v.canSkip;
  const bool tapped = live && button_.Update(l.button);
  const Color face = !live ? S::kButton : (button_.held() ? S::kPressed : (v.finished ? S::kGood : S::kInk));
  p.Fill(l.button, face);
  std::string label;
  if (v.finished) {
    label = v.rewarded ? "CLOSE AND COLLECT" : "CLOSE";
  } else if (v.canSkip) {
    label = "SKIP AD";
  } else {
    label = (v.rewarded ? "REWARD IN " : "AD ENDS IN ") +
            std::to_string(static_cast<int>(std::ceil(v.secondsLeft))) + " S";
  }
  p.Text(l.button, label, S::kBody * k, live ? Color::White() : S::kMuted);
  // The badge is a second way out once the advert has played.
  const bool badgeTapped = v.finished && badgeButton_.Update(l.badge);
  if (tapped || badgeTapped) {
    if (v.finished) {
      if (onClose) onClose();
    } else if (onSkip) {
      onSkip();
    }
  }
}

}  // namespace engine
