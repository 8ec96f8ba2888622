#include "engine/sdkscreens/AchievementsScreen.h"

#include <cmath>

#include "engine/render/OverlayPainter.h"
#include "engine/sdkscreens/SdkScreenStyle.h"

namespace engine {

bool AchievementsScreen::Prepare(std::string& title, int& rows) {
  std::optional<AchievementsView> v = source ? source() : std::nullopt;
  if (!v) return false;
  view_ = std::move(*v);
  title = "ACHIEVEMENTS";
  rows = static_cast<int>(view_.rows.size());
  return true;
}

void AchievementsScreen::DrawRow(OverlayPainter& p, int index, const Rect& row, float k) {
  using S = SdkScreenStyle;
  const AchievementRow& a = view_.rows[static_cast<size_t>(index)];
  const float progress = a.unlocked ? 1.0f : Mathf::Clamp01(static_cast<float>(a.progress / 100.0));
  const Rect mark{row.x + 30 * k, row.y + (row.height - 90 * k) / 2, 90 * k, 90 * k};
  p.Fill(mark, a.unlocked ? S::kGood : S::kButton);
  p.Text(mark, a.unlocked ? "OK" : "?", S::kBody * k, a.unlocked ? Color::White() : S::kMuted);
  const float x = mark.x + mark.width + 40 * k;
  p.Text({x, row.y + row.height * 0.5f, row.width * 0.6f, row.height * 0.4f}, a.id, S::kBody * k, S::kInk,
         TextAlign::Left);
  const Rect bar{x, row.y + row.height * 0.25f, row.width - (x - row.x) - 200 * k, 22 * k};
  p.Fill(bar, S::kButton);
  p.Fill({bar.x, bar.y, bar.width * progress, bar.height}, a.unlocked ? S::kGood : S::kGold);
  const std::string percent = std::to_string(static_cast<int>(std::floor(progress * 100))) + "%";
  p.Text({bar.x + bar.width + 20 * k, row.y, 160 * k, row.height}, percent, S::kBody * k, S::kInk,
         TextAlign::Right);
}

}  // namespace engine
