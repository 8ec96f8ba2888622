/*
 * Draws a leaderboard row as a rank, a score and a date. BuildRow stores the widgets of each new
 * row in widgets_, and FillRow finds them again by row index. The rank is simply the row's
 * position, so the view must arrive sorted best first.
 */
#include "engine/sdkscreens/LeaderboardScreen.h"

#include "engine/core/GameObject.h"
#include "engine/sdkscreens/ScreenBuilder.h"
#include "engine/sdkscreens/SdkScreenStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

using B = ScreenBuilder;
using S = SdkScreenStyle;

void LeaderboardScreen::BuildRow(GameObject& row) {
  RowWidgets w{};
  GameObject& rank = B::Place(row, "Rank", {0, 0.5f}, {120, 100}, {30, 0}, {0, 0.5f});
  w.rank = &B::Fill(rank, S::kButton);
  w.rankText = &B::Label(rank, "", S::kBody, S::kInk);
  w.score = &B::Label(B::Stretch(row, "Score", {0, 0}, {0.6f, 1}, {190, 0}, {0, 0}), "", S::kTitle, S::kInk,
                      TextAnchor::MiddleLeft);
  w.date = &B::Label(B::Stretch(row, "Date", {0.5f, 0}, {1, 1}, {0, 0}, {-30, 0}), "", S::kSmall, S::kMuted,
                     TextAnchor::MiddleRight);
  // Must be appended once per call, since FillRow relies on entry i being row i.
  widgets_.push_back(w);
}

void LeaderboardScreen::FillRow(int index) {
  const LeaderboardRow& r = view().rows[static_cast<size_t>(index)];
  RowWidgets& w = widgets_[static_cast<size_t>(index)];
  // The first three stand out: gold, then the accent.
  w.rank->SetColor(index == 0 ? S::kGold : (index < 3 ? S::kAccent : S::kButton));
  // Index 0 reads "1" on gold, index 2 reads "3" on the accent, and index 3 reads "4" in dark ink
  // on the plain colour.
  w.rankText->SetText(std::to_string(index + 1));
  w.rankText->SetColor(index < 3 ? Color::White() : S::kInk);
  w.score->SetText(std::to_string(r.score));
  w.date->SetText(r.date);
}

}  // namespace engine
