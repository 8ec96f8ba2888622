#include "engine/sdkscreens/BannerStrip.h"

#include "engine/platform/Screen.h"
#include "engine/render/OverlayPainter.h"
#include "engine/sdkscreens/SdkScreenStyle.h"

namespace engine {

Rect BannerStrip::RectFor(const BannerView& v, float w, float h) {
  const float k = std::min(w / 1080.0f, h / 1920.0f);
  // A banner unit is 50 of 320 across; the reference screen is 1080 across.
  const float unit = 1080.0f / 320.0f * k;
  const float height = 50 * unit;
  const float width = v.smart ? w : std::min(w, 320 * unit);
  return {(w - width) / 2, v.top ? h - height : 0, width, height};
}

void BannerStrip::OnGUI() {
  const std::optional<BannerView> view = source ? source() : std::nullopt;
  showing_ = view.has_value();
  if (!view) return;
  using S = SdkScreenStyle;
  const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float k = OverlayPainter::Scale();
  const Rect r = RectFor(*view, w, h);
  const bool tapped = button_.Update(r);
  OverlayPainter p;
  p.Fill(r, button_.held() ? S::kAccentDark : S::kAccent);
  p.Fill({r.x, view->top ? r.y : r.y + r.height - 4 * k, r.width, 4 * k}, S::kGold);
  const Rect tag{r.x + 20 * k, r.y + (r.height - 44 * k) / 2, 64 * k, 44 * k};
  p.Fill(tag, S::kGold);
  p.Text(tag, "AD", S::kSmall * k, S::kInk);
  p.Text({tag.x + tag.width + 24 * k, r.y, r.width * 0.55f, r.height}, "FREEKICK: SCORE FROM ANYWHERE",
         30 * k, Color::White(), TextAlign::Left);
  p.Text({r.x + r.width * 0.72f, r.y, r.width * 0.26f, r.height}, view->network, S::kSmall * k,
         {1, 1, 1, 0.7f}, TextAlign::Right);
  if (tapped && onClick) onClick();
}

}  // namespace engine
