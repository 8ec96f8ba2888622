/*
 * Runs the rating panel from the star toggles to the stored answer. Pressing a star sets the
 * others around it, and each change of a hooked star recounts currentRate, which ButtonRate then
 * compares with starsRequired. Both buttons close the panel and send an analytics event if there
 * is a manager.
 */
#include "services/RateMeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/AnalyticsManager.h"
#include "services/OutsideLinks.h"

namespace freekick {

void RateMeManager::Awake() {
  instance = this;
}

void RateMeManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RateMeManager::Start() {
  // The first star has no handlers: a rating is at least one star.
  for (size_t i = 1; i < starsToggles.size(); ++i) {
    engine::Toggle* star = starsToggles[i];
    if (!star) continue;
    star->onValueChanged.Add(this, &RateMeManager::CountStars);
    star->onPointerDown.Add(this, [this, star] { OnChangeToggle(star); });
  }
  if (rateButton) rateButton->onClick.Add(this, &RateMeManager::ButtonRate);
  if (laterButton) laterButton->onClick.Add(this, &RateMeManager::ButtonLater);
}

void RateMeManager::CountStars(bool) {
  // Recounts all the stars instead of using the argument, so the order in which toggles change
  // does not matter.
  currentRate = static_cast<int>(
      std::count_if(starsToggles.begin(), starsToggles.end(), [](engine::Toggle* t) { return t && t->isOn(); }));
}

// Stars are matched by their objects' names; the pressed star's own state is left to its click.
void RateMeManager::OnChangeToggle(engine::Toggle* pressed) {
  if (!pressed) return;
  const std::string& name = pressed->gameObject().name();
  // Stars listed before the pressed one go on, those after it go off. Pressing the third of five
  // sets the first two on and the last two off. Names must differ, since a star sharing the
  // pressed one's name is left alone too.
  bool before = true;
  for (engine::Toggle* star : starsToggles) {
    if (!star) continue;
    if (star->gameObject().name() == name) {
      before = false;
      continue;
    }
    star->SetIsOn(before);
  }
}

void RateMeManager::ShowRate() {
  if (rateMePanel && engine::Preferences::GetInt(kRateKey, 0) == 0) rateMePanel->SetActive(true);
}

void RateMeManager::ButtonRate() {
  if (rateMePanel) rateMePanel->SetActive(false);
  if (currentRate >= starsRequired) OutsideLinks::Open(OutsideLinks::StorePage());
  // Stored for low ratings as well: with starsRequired 3, a rating of 2 opens no page but still
  // ends the prompts.
  engine::Preferences::SetInt(kRateKey, 1);
  if (AnalyticsManager::instance) {
    AnalyticsManager::instance->SendEvent("RateMe", "Rate " + std::to_string(currentRate), "", -1);
  }
}

void RateMeManager::ButtonLater() {
  if (rateMePanel) rateMePanel->SetActive(false);
  if (AnalyticsManager::instance) AnalyticsManager::instance->SendEvent("RateMe", "Later", "", -1);
}

}  // namespace freekick
