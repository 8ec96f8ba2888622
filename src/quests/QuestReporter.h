#pragma once

#include "engine/core/Behaviour.h"
#include "physics/Area.h"

namespace freekick {

class QuestInfo;

// In the play scene: turns the end of every shot and every target hit into quest steps for the
// three slots, and counts the streaks of goals and of target hits that "consecutive" quests need.
class QuestReporter : public engine::Behaviour {
 public:
  // Goals in a row in this scene.
  int goalsInARow = 0;
  // Target hits in the current streak.
  int dianasInARow = 0;
  // dianasInARow at the end of the previous shot.
  int lastDianasInRow = 0;

  // The end of a shot: once per shot, after the target hits that belong to it.
  void Goal(bool isGoal, Area area);
  void HitDiana();

  // The points the goal scores in the level being played, as the rules of play count them.
  static int GoalPoints(Area area);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The step a goal in `area` makes on a goal quest; 0 when it makes none.
  int GoalStep(const QuestInfo& quest, const std::string& id, Area area) const;
};

}  // namespace freekick
