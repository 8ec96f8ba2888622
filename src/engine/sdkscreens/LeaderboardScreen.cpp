#include "engine/sdkscreens/LeaderboardScreen.h"

#include "engine/render/OverlayPainter.h"
#include "engine/sdkscreens/SdkScreenStyle.h"

namespace engine {

bool LeaderboardScreen::Prepare(std::string& title, int& rows) {
  std::optional<LeaderboardView> v = source ? source() : std::nullopt;
  if (!v) return false;
  view_ = std::move(*v);
  title = view_.board.empty() ? "LEADERBOARD" : "LEADERBOARD  " + view_.board;
  rows = static_cast<int>(view_.rows.size());
  return true;
}

void LeaderboardScreen::DrawRow(OverlayPainter& p, int index, const Rect& row, float k) {
  using S = SdkScreenStyle;
  const LeaderboardRow& r = view_.rows[static_cast<size_t>(index)];
  const Rect rank{row.x + 30 * k, row.y + (row.height - 100 * k) / 2, 120 * k, 100 * k};
  p.Fill(rank, index == 0 ? S::kGold : (index < 3 ? S::kAccent : S::kButton));
  p.Text(rank, std::to_string(index + 1), S::kBody * k, index < 3 ? Color::White() : S::kInk);
  const float x = rank.x + rank.width + 40 * k;
  p.Text({x, row.y, row.width * 0.4f, row.height}, std::to_string(r.score), S::kTitle * k, S::kInk,
         TextAlign::Left);
  p.Text({row.x + row.width * 0.5f, row.y, row.width * 0.5f - 30 * k, row.height}, r.date, S::kSmall * k,
         S::kMuted, TextAlign::Right);
}

}  // namespace engine
