/*
 * Decides every frame which of the listed panels may stay on screen. LateUpdate scans the active
 * ones, keeps one in `current_`, hides the others into `waiting_`, and brings back the best ranked
 * when the screen is free.
 */
#include "scenes/PanelQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "meta/StoryManager.h"

namespace freekick {

// A smaller number means higher precedence; a panel outside the list gets the list's size and so
// comes last.
int PanelQueue::Rank(const engine::GameObject* panel) const {
  const auto it = std::find(panels.begin(), panels.end(), panel);
  return static_cast<int>(it - panels.begin());
}

void PanelQueue::Wait(engine::GameObject* panel) {
  panel->SetActive(false);
  if (std::find(waiting_.begin(), waiting_.end(), panel) == waiting_.end()) waiting_.push_back(panel);
}

bool PanelQueue::BlockerWaiting() const {
  return std::any_of(waiting_.begin(), waiting_.end(), [this](const engine::GameObject* panel) {
    return std::find(blockers.begin(), blockers.end(), panel) != blockers.end();
  });
}

// Runs after every opener of the frame (first-frame steps, delayed calls, taps), before drawing, so a
// panel that must wait is never seen.
void PanelQueue::LateUpdate() {
  if (current_ && !current_->activeSelf()) current_ = nullptr;
  const bool storyPending = !StoryManager::idToShow.empty();
  for (engine::GameObject* panel : panels) {
    if (!panel || panel == current_ || !panel->activeSelf()) continue;
    // Checked for each panel, so a blocker sent to wait earlier in this same pass already counts.
    if (BlockerWaiting() && std::find(opened.begin(), opened.end(), panel) != opened.end()) {
      panel->SetActive(false);
      continue;
    }
    if (storyPending) {
      Wait(panel);
    } else if (!current_) {
      current_ = panel;
    } else if (Rank(panel) < Rank(current_)) {
      Wait(current_);
      current_ = panel;
    } else {
      Wait(panel);
    }
  }
  if (current_ || storyPending || waiting_.empty()) return;
  const auto next = std::min_element(waiting_.begin(), waiting_.end(),
                                     [this](auto* a, auto* b) { return Rank(a) < Rank(b); });
  // The panel is read out before the erase, which invalidates `next`.
  current_ = *next;
  waiting_.erase(next);
  current_->SetActive(true);
}

}  // namespace freekick
