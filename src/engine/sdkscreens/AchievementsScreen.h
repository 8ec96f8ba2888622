#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdkscreens/ListScreen.h"

namespace engine {

struct AchievementRow {
  std::string id;
  double progress = 0;  // percent
  bool unlocked = false;
};

struct AchievementsView {
  std::vector<AchievementRow> rows;
};

// The local game services' achievements screen: one row per achievement with its progress, shown
// while `source` gives a view.
class AchievementsScreen : public ListScreen {
 public:
  std::function<std::optional<AchievementsView>()> source;

 protected:
  bool Prepare(std::string& title, int& rows) override;
  void DrawRow(OverlayPainter& p, int index, const Rect& row, float scale) override;

 private:
  AchievementsView view_;
};

}  // namespace engine
