#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Toggle;
}

namespace freekick {

// The player's three settings, kept in the save store ("music", "fx", "precisionMode") and read on
// every access; each write saves and then raises its event. As a component it drives the settings
// screen's toggles, any of which may be absent.
class SettingsManager : public engine::Behaviour {
 public:
  static bool music();
  static void SetMusic(bool value);
  static bool fx();
  static void SetFx(bool value);
  static bool precisionMode();
  static void SetPrecisionMode(bool value);

  static inline engine::Event<> OnChangeMusic;
  static inline engine::Event<> OnChangeFx;
  static inline engine::Event<> OnChangeMode;
  static void NotifyChangeMusic() { OnChangeMusic.Raise(); }
  static void NotifyChangeFx() { OnChangeFx.Raise(); }
  static void NotifyChangeMode() { OnChangeMode.Raise(); }

  engine::Toggle* musicToggle = nullptr;
  engine::Toggle* fxToggle = nullptr;
  engine::Toggle* precisionToggle = nullptr;

  // Each present toggle shows its stored setting.
  void SetSkin();
  // Bound to the toggles' value-changed notifications (also callable by name).
  void ChangeMusic();
  void ChangeFx();
  void ChangeMode();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace freekick
