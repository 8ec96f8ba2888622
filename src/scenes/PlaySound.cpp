#include "scenes/PlaySound.h"

#include <string>

#include "core/FxSetter.h"
#include "core/MusicSetter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "play/AudienceAudio.h"
#include "play/GoalAudio.h"

namespace freekick {
namespace {

// Levels that keep every voice well under full scale when the bed, the music, a cheer, the goal
// fanfare and a hit all sound at once.
constexpr float kCrowdBedVolume = 0.28f;
constexpr float kMusicVolume = 0.22f;
constexpr float kCrowdVoiceVolume = 0.45f;
constexpr float kGoalVolume = 0.5f;

engine::AudioSource& Source(engine::World& world, const std::string& name, const char* clip, float volume) {
  engine::GameObject& object = world.CreateGameObject(name);
  auto& source = object.AddComponent<engine::AudioSource>();
  if (clip) source.SetClip(engine::AudioClip::Load(clip));
  source.SetVolume(volume);
  source.SetPlayOnAwake(false);
  return source;
}

}  // namespace

void BuildPlaySound(engine::World& world, engine::GameObject& goalFx) {
  auto& bed = Source(world, "CrowdBed", "Sound/BG_crowd", kCrowdBedVolume);
  bed.SetLoop(true);
  bed.SetPlayOnAwake(true);
  bed.gameObject().AddComponent<FxSetter>();

  auto& music = Source(world, "PlayMusic", "Sound/BG_Football_Fast", kMusicVolume);
  music.SetLoop(true);
  music.SetPlayOnAwake(true);
  music.gameObject().AddComponent<MusicSetter>();

  const auto goalClip = engine::AudioClip::Load("Sound/goal");
  auto& voice = Source(world, "AudienceAudio", nullptr, kCrowdVoiceVolume);
  auto& audience = voice.gameObject().AddComponent<AudienceAudio>();
  audience.clipGood = engine::AudioClip::Load("Sound/cheer");
  audience.clipEvil = engine::AudioClip::Load("Sound/jeer");
  // The first goal plays these three at once: decoded with the scene, not in that frame.
  auto& audio = world.System<engine::AudioSystem>();
  for (const auto* clip : {audience.clipGood.get(), audience.clipEvil.get(), goalClip.get()}) {
    if (clip) audio.Prepare(*clip);
  }
  voice.gameObject().AddComponent<FxSetter>();

  auto& goal = Source(world, "GoalAudio", nullptr, kGoalVolume);
  goal.SetClip(goalClip);
  goal.gameObject().AddComponent<GoalAudio>().goalFx = &goalFx;
  goal.gameObject().AddComponent<FxSetter>();
}

}  // namespace freekick
