/*
 * Passes three on/off settings straight through the save store, with no copy held here. A toggle
 * change runs a Change method, which gives the toggle's state to a static setter; the setter saves
 * before it raises its event, so listeners that read the setting do so after the save. Showing
 * stored values goes the other way, from store to toggles.
 */
#include "core/SettingsManager.h"

#include "core/SerializationManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "services/AnalyticsManager.h"

namespace freekick {

bool SettingsManager::music() {
  return SerializationManager::ReadFileBool("music", true);
}

void SettingsManager::SetMusic(bool value) {
  SerializationManager::SaveFile("music", value);
  NotifyChangeMusic();
}

bool SettingsManager::fx() {
  return SerializationManager::ReadFileBool("fx", true);
}

void SettingsManager::SetFx(bool value) {
  SerializationManager::SaveFile("fx", value);
  NotifyChangeFx();
}

bool SettingsManager::precisionMode() {
  // Off until a choice is saved, unlike music and fx, which start on.
  return SerializationManager::ReadFileBool("precisionMode", false);
}

void SettingsManager::SetPrecisionMode(bool value) {
  SerializationManager::SaveFile("precisionMode", value);
  NotifyChangeMode();
}

void SettingsManager::Awake() {
  RegisterOperation("ChangeMusic", &SettingsManager::ChangeMusic);
  RegisterOperation("ChangeFx", &SettingsManager::ChangeFx);
  RegisterOperation("ChangeMode", &SettingsManager::ChangeMode);
}

void SettingsManager::OnEnable() {
  SetSkin();
}

void SettingsManager::SetSkin() {
  // Set without notifying, or showing a stored value would count as a change by the player and be
  // saved and announced again.
  if (musicToggle) musicToggle->SetIsOnWithoutNotify(music());
  if (fxToggle) fxToggle->SetIsOnWithoutNotify(fx());
  if (precisionToggle) precisionToggle->SetIsOnWithoutNotify(precisionMode());
}

void SettingsManager::ChangeMusic() {
  if (!musicToggle) return;
  SetMusic(musicToggle->isOn());
  engine::Log::Info("ChangeMUSIC");
}

void SettingsManager::ChangeFx() {
  if (!fxToggle) return;
  SetFx(fxToggle->isOn());
  engine::Log::Info("ChangeFX");
}

void SettingsManager::ChangeMode() {
  if (!precisionToggle) return;
  // Read once, so the saved and the reported value agree even if a listener moves the toggle.
  const bool precision = precisionToggle->isOn();
  SetPrecisionMode(precision);
  engine::Log::Info("ChangeMode");
  if (AnalyticsManager::instance) {
    AnalyticsManager::instance->SendEvent("Change Control", precision ? "Precision" : "Normal", "", -1);
  }
}

}  // namespace freekick
