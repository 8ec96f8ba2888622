/*
 * Plays sound effects by name through one child player object per sound, created on first use and
 * kept in a map. A request finds or creates the player, starts its source and then reapplies the
 * mute state. That state follows the effects setting, which is read on enable and again at each
 * change event.
 */
#include "physics/SoundManager.h"

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "physics/PlayInputs.h"

namespace freekick {
namespace {

struct SoundEntry {
  std::string_view member;
  std::string_view path;
};

// Rows are looked up by the numeric value of SOUND_NAME, so their order must match the enum. The
// None row must stay last because Entry falls back to it.
constexpr std::array<SoundEntry, 15> kSounds = {{
    {"Shoot", "Sound/shoot"},
    {"GoalKeeper_Catch", "Sound/goalkeeper_catch"},
    {"Whistle", "Sound/whistle"},
    {"Crowd_Goal", "Sound/crowd_goal"},
    {"Crowd_Out", "Sound/crowd_out"},
    {"Button", "Sound/button"},
    {"Ball_Hit_Bar", "Sound/ball_hit_bar"},
    {"Ball_Hit_Net", "Sound/ball_hit_net"},
    {"Ball_Hit_Player_Wall", "Sound/ball_hit_player_wall"},
    {"Ball_Hit_Goal", "Sound/ball_hit_goal_signal"},
    {"Ball_Hit_Goal_Extra", "Sound/ball_hit_goal_extra_signal"},
    {"BG_Crowd", "Sound/BG_crowd"},
    {"BG_Menu", "Sound/BG_Football_Menu"},
    {"BG_Menu1", "Sound/BG_Football_Fast"},
    {"None", ""},
}};

const SoundEntry& Entry(SOUND_NAME name) {
  // A negative value becomes a huge size_t, so values off either end get the last row: 20 reads
  // row 14, as does -1.
  const auto index = static_cast<size_t>(name);
  return kSounds[index < kSounds.size() ? index : kSounds.size() - 1];
}

}  // namespace

std::string_view SoundAssetPath(SOUND_NAME name) {
  return Entry(name).path;
}
std::string_view SoundMemberName(SOUND_NAME name) {
  return Entry(name).member;
}

void SoundManager::Awake() {
  share = this;
}

void SoundManager::OnEnable() {
  // Changes made while disabled reached no handler, so the setting is read afresh here.
  isSFXOn = PlayInputs::fx();
  RecheckSFX();
  PlayInputs::OnChangeFx.Add(this, &SoundManager::OnChangeFx);
}

void SoundManager::OnDisable() {
  PlayInputs::OnChangeFx.Remove(this, &SoundManager::OnChangeFx);
}

void SoundManager::OnDestroy() {
  // Another instance may have taken over the pointer in its own Awake; only the current holder
  // clears it.
  if (share == this) share = nullptr;
}

void SoundManager::OnChangeFx() {
  isSFXOn = PlayInputs::fx();
  RecheckSFX();
}

engine::GameObject* SoundManager::playSoundSFX(SOUND_NAME name) {
  if (name == SOUND_NAME::None) return nullptr;
  auto it = soundSFX.find(name);
  engine::GameObject* player = it != soundSFX.end() ? it->second : CreatePlayer(name);
  if (auto* source = player->GetComponent<engine::AudioSource>()) source->Play();
  // A player created just above has not had the mute applied yet; this pass covers it.
  RecheckSFX();
  return player;
}

engine::GameObject* SoundManager::CreatePlayer(SOUND_NAME name) {
  engine::GameObject& player = world().CreateGameObject("AudioSource", &transform());
  auto& source = player.AddComponent<engine::AudioSource>();
  source.SetClip(engine::AudioClip::Load(SoundAssetPath(name)));
  player.SetName(std::string(SoundMemberName(name)));
  source.SetSpatialBlend(0.0f);
  soundSFX[name] = &player;
  sounds.push_back(&player);
  return &player;
}

void SoundManager::RecheckSFX() {
  for (auto& [name, player] : soundSFX) {
    if (auto* source = player->GetComponent<engine::AudioSource>()) source->SetMute(!isSFXOn);
  }
}

}  // namespace freekick
