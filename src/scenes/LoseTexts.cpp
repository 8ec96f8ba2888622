/*
 * Chooses the lose screen's phrases from the score and the current level's target on each enable.
 */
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

// Without a phrase file the screen keeps the text it was built with.
void Show(engine::Text* text, const std::string& phrase) {
  if (text && !phrase.empty()) text->SetText(phrase);
}
}  // namespace

void LoseTexts::OnEnable() {
  const int score = GameManager::currentScore();
  // Without a current level the target is 0, so a positive score reads as close with 0 missing.
  const int target = GameManager::currentLevel ? GameManager::currentLevel->scoreTarget : 0;
  if (score <= 0) {
    Show(title, Phrase::Text(kNoGoalTitle));
    Show(body, Phrase::Text(kNoGoalBody));
    return;
  }
  // Doubling the score avoids rounding half the target down: for a target of 5, a score of 3 is
  // close (6 >= 5) and 2 is far (4 < 5).
  Show(title, Phrase::Text(2 * score >= target ? kCloseTitle : kFarTitle));
  Show(body, Phrase::WithVar(kShortBody, std::to_string(std::max(0, target - score))));
}

}  // namespace freekick
