#pragma once

#include <functional>
#include <optional>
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

// The local game services' leaderboard screen: the board's best scores ranked, shown while
// `source` gives a view.
class LeaderboardScreen : public ListScreen {
 public:
  std::function<std::optional<LeaderboardView>()> source;

 protected:
  Poll Refresh() override;
  void BuildRow(GameObject& row) override;
  void FillRow(int index) override;

 private:
  struct RowWidgets {
    Image* rank;
    Text* rankText;
    Text* score;
    Text* date;
  };
  LeaderboardView view_;
  std::vector<RowWidgets> widgets_;
};

}  // namespace engine
