#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdkscreens/ListScreen.h"

namespace engine {

struct LeaderboardRow {
  long score = 0;
  std::string date;  // when it was made, as the services keep it
};

struct LeaderboardView {
  std::string board;
  std::vector<LeaderboardRow> rows;  // best first
};

// The local game services' leaderboard screen: the board's best scores ranked, shown while
// `source` gives a view.
class LeaderboardScreen : public ListScreen {
 public:
  std::function<std::optional<LeaderboardView>()> source;

 protected:
  bool Prepare(std::string& title, int& rows) override;
  void DrawRow(OverlayPainter& p, int index, const Rect& row, float scale) override;

 private:
  LeaderboardView view_;
};

}  // namespace engine
