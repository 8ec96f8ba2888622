/*
 * Shows the number of lives, or the countdown while there are none, and refills them when the
 * countdown ends. SetValue runs on enabling and on each change of lives; it settles the clock
 * first, then writes the text.
 */
#include "meta/LivesSetter.h"

#include <string>

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/ClockManager.h"

namespace freekick {

bool LivesSetter::clockIsEnabled() {
  return SerializationManager::ReadFileBool("clockIsEnabled", false);
}

void LivesSetter::SetClockIsEnabled(bool value) {
  SerializationManager::SaveFile("clockIsEnabled", value);
}

void LivesSetter::Awake() {
  text = GetComponent<engine::Text>();
  clock = GetComponent<ClockManager>();
}

void LivesSetter::OnEnable() {
  SetValue();
  GuiManager::OnChangeLives.Add(this, &LivesSetter::SetValue);
  if (clock) clock->OnFinishWait.Add(this, &LivesSetter::RestoreLives);
}

void LivesSetter::OnDisable() {
  GuiManager::OnChangeLives.Remove(this, &LivesSetter::SetValue);
  if (clock) clock->OnFinishWait.Remove(this, &LivesSetter::RestoreLives);
}

void LivesSetter::SetValue() {
  SetClock();
  const int lives = GuiManager::lives();
  // At 0 lives this text lasts only until Update writes the time left over it, given a clock.
  if (text) text->SetText(lives >= GuiManager::maxLives ? "FULL" : std::to_string(lives));
}

void LivesSetter::SetClock() {
  if (GuiManager::lives() <= 0) {
    if (clock) clock->SetEnabled(true);
    RestartClock();
    return;
  }
  if (clock) clock->SetEnabled(false);
  // Clearing the stored flag lets the next fall to 0 start a full countdown.
  SetClockIsEnabled(false);
}

void LivesSetter::RestartClock() {
  // The flag marks a countdown already under way. Without this check, enabling the counter again
  // at 0 lives would start the wait over.
  if (clockIsEnabled()) return;
  if (clock) clock->RestartTime();
  SetClockIsEnabled(true);
}

void LivesSetter::RestoreLives() {
  GuiManager::SetLives(GuiManager::maxLives);
}

void LivesSetter::Update() {
  if (GuiManager::lives() <= 0 && text && clock) text->SetText(clock->GetCurrentTime());
}

}  // namespace freekick
