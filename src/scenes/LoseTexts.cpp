#include "scenes/LoseTexts.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "meta/Phrase.h"
#include "play/GameManager.h"
#include "play/LevelInfo.h"

namespace freekick {
namespace {
constexpr int kCloseTitle = 55, kNoGoalTitle = 190, kNoGoalBody = 191, kFarTitle = 192, kShortBody = 193;
}

void LoseTexts::OnEnable() {
  const int score = GameManager::currentScore();
  const int target = GameManager::currentLevel ? GameManager::currentLevel->scoreTarget : 0;
  if (score <= 0) {
    if (title) title->SetText(Phrase::Text(kNoGoalTitle));
    if (body) body->SetText(Phrase::Text(kNoGoalBody));
    return;
  }
  if (title) title->SetText(Phrase::Text(2 * score >= target ? kCloseTitle : kFarTitle));
  if (body) body->SetText(Phrase::WithVar(kShortBody, std::to_string(std::max(0, target - score))));
}

}  // namespace freekick
