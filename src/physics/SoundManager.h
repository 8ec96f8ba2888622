#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

// The physics sounds by name; the numbers are the ones authored data uses.
enum class SOUND_NAME {
  Shoot = 0,
  GoalKeeper_Catch = 1,
  Whistle = 2,
  Crowd_Goal = 3,
  Crowd_Out = 4,
  Button = 5,
  Ball_Hit_Bar = 6,
  Ball_Hit_Net = 7,
  Ball_Hit_Player_Wall = 8,
  Ball_Hit_Goal = 9,
  Ball_Hit_Goal_Extra = 10,
  BG_Crowd = 11,
  BG_Menu = 12,
  BG_Menu1 = 13,
  None = 14,
};

// The asset path the sound loads from; empty for None.
std::string_view SoundAssetPath(SOUND_NAME name);
// The member's own name, which the sound's player object is named after.
std::string_view SoundMemberName(SOUND_NAME name);

// Plays the physics sound effects by name, one reused player per sound, muted whenever the
// sound-effects setting is off.
class SoundManager : public engine::Behaviour {
 public:
  static inline SoundManager* share = nullptr;
  static inline engine::Event<bool, bool> EventRecheckAllSound;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  engine::GameObject* playSoundSFX(SOUND_NAME name);

  std::map<SOUND_NAME, engine::GameObject*> soundBG;
  std::map<SOUND_NAME, engine::GameObject*> soundSFX;
  SOUND_NAME currentThemeSound = SOUND_NAME::None;
  bool isSFXOn = true;
  bool isBGMusicOn = true;
  bool _backUpStateSFX = true;
  bool _backUpStateBG = true;
  std::vector<engine::GameObject*> sounds;

 private:
  void OnChangeFx();
  void RecheckSFX();
  engine::GameObject* CreatePlayer(SOUND_NAME name);
};

}  // namespace freekick
