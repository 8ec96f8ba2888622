#pragma once

#include <string>
#include <vector>

#include "engine/sdkscreens/ListScreen.h"

namespace engine {

class Image;

struct LeaderboardRow {
  long score = 0;
  std::string date;  // when it was made, as the services keep it

  bool operator==(const LeaderboardRow&) const = default;
};

struct LeaderboardView {
  std::string board;
  std::vector<LeaderboardRow> rows;  // best first

  bool operator==(const LeaderboardView&) const = default;
};

// The local game services' leaderboard screen: the board's best scores ranked.
class LeaderboardScreen : public ViewListScreen<LeaderboardView> {
 protected:
  std::string TitleFor(const LeaderboardView& v) const override {
    return v.board.empty() ? "LEADERBOARD" : "LEADERBOARD  " + v.board;
  }
  void BuildRow(GameObject& row) override;
  void FillRow(int index) override;

 private:
  struct RowWidgets {
    Image* rank;
    Text* rankText;
    Text* score;
    Text* date;
  };
  std::vector<RowWidgets> widgets_;
};

}  // namespace engine
