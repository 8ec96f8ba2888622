#include "quests/QuestReporter.h"

#include <algorithm>
#include <cctype>

#include "core/ItemInfo.h"
#include "engine/core/Log.h"
#include "physics/GoalDetermine.h"
#include "play/DianaScore.h"
#include "play/GameManager.h"
#include "quests/QuestManager.h"

namespace freekick {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool Has(const std::string& id, std::string_view word) {
  return id.find(word) != std::string::npos;
}

bool Worn(const QuestInfo& quest) {
  const ItemInfo* item = quest.item();
  return item && item->selected();
}

}  // namespace

// The two sources of quest progress: the goal detector's end-of-shot report and the targets' hits.
void QuestReporter::OnEnable() {
  // The quest records load with the scene, not in the frame of the first goal that asks for them
  // (25 files read and parsed, about half a millisecond, where the goal's banner and sounds start).
  QuestManager::quests();
  GoalDetermine::EventFinishShoot.Add(this, &QuestReporter::Goal);
  DianaScore::OnHitDiana.Add(this, &QuestReporter::HitDiana);
}

void QuestReporter::OnDisable() {
  GoalDetermine::EventFinishShoot.Remove(this, &QuestReporter::Goal);
  DianaScore::OnHitDiana.Remove(this, &QuestReporter::HitDiana);
}

int QuestReporter::GoalPoints(Area area) {
  const LevelInfo* level = GameManager::currentLevel;
  if (!level) {
    engine::Log::Warning("Quest points: no level is being played; counting by goal area");
    return GameManager::AreaPoints(area);
  }
  return GameManager::GoalPoints(*level, area);
}

int QuestReporter::GoalStep(const QuestInfo& quest, const std::string& id, Area area) const {
  const bool hasItem = !quest.itemAsset.empty();
  const bool consecutive = Has(id, "consecutive");
  if (hasItem && Worn(quest)) return 1;
  if (consecutive && goalsInARow >= quest.steps) return goalsInARow;
  if (quest.area != Area::None && quest.area == area) return 1;
  if (!hasItem && !consecutive && quest.area == Area::None) return 1;
  return 0;
}

void QuestReporter::Goal(bool isGoal, Area area) {
  // A shot that hit no more targets than the one before it breaks the target streak.
  if (lastDianasInRow < dianasInARow) {
    lastDianasInRow = dianasInARow;
  } else {
    lastDianasInRow = 0;
    dianasInARow = 0;
  }
  if (!isGoal) {
    goalsInARow = 0;
    return;
  }
  ++goalsInARow;
  dianasInARow = 0;
  const int points = GoalPoints(area);
  for (int i = 0; i < QuestManager::kSlotCount; ++i) {
    const QuestInfo* quest = QuestManager::GetQuestByIndex(i).info();
    if (!quest) continue;
    const std::string id = Lower(quest->questId);
    if (Has(id, "goals")) {
      if (const int step = GoalStep(*quest, id, area)) QuestManager::ReportQuest(quest->questId, step);
    } else if (Has(id, "points") && (quest->itemAsset.empty() || Worn(*quest))) {
      QuestManager::ReportQuest(quest->questId, points);
    }
  }
}

void QuestReporter::HitDiana() {
  ++dianasInARow;
  for (int i = 0; i < QuestManager::kSlotCount; ++i) {
    const QuestInfo* quest = QuestManager::GetQuestByIndex(i).info();
    if (!quest) continue;
    const std::string id = Lower(quest->questId);
    if (!Has(id, "bullseye")) continue;
    const bool streak = Has(id, "consecutive") && dianasInARow >= quest->steps;
    QuestManager::ReportQuest(quest->questId, streak ? dianasInARow : 1);
  }
}

}  // namespace freekick
