/*
 * Defines the achievements view and the list screen that shows it. The defaulted comparisons
 * matter: the base class compares each new view with the last one to decide whether the rows need
 * filling again.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/sdkscreens/ListScreen.h"

namespace engine {

class Image;

struct AchievementRow {
  std::string id;
  double progress = 0;  // percent
  bool unlocked = false;

  bool operator==(const AchievementRow&) const = default;
};

struct AchievementsView {
  std::vector<AchievementRow> rows;

  bool operator==(const AchievementsView&) const = default;
};

// The local game services' achievements screen: one row per achievement with its progress.
class AchievementsScreen : public ViewListScreen<AchievementsView> {
 protected:
  std::string TitleFor(const AchievementsView&) const override { return "ACHIEVEMENTS"; }
  void BuildRow(GameObject& row) override;
  void FillRow(int index) override;

 private:
  struct RowWidgets {
    Image* mark;
    Text* markText;
    Text* id;
    Image* fill;
    Text* percent;
  };
  // Indexed like the rows; the pointers stay usable because rows are reused, not destroyed.
  std::vector<RowWidgets> widgets_;
};

}  // namespace engine
