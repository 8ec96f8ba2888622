/*
 * Checks that the sound manager keeps one reusable player per sound and that every player follows
 * the effects setting. The first tests build a manager alone and feed the setting through
 * PlayInputs; the last runs in the play scene and changes it through SettingsManager. Mute is read
 * from the players' audio sources.
 */
#include "GamePlayFixture.h"
#include "PhysicsFixture.h"
#include "core/SettingsManager.h"
#include "engine/audio/AudioSource.h"
#include "physics/SoundManager.h"

namespace freekick {
namespace {

using SoundManagerTest = testing_support::PhysicsFixture;

engine::AudioSource& Source(engine::GameObject* player) {
  return *player->GetComponent<engine::AudioSource>();
}

TEST_F(SoundManagerTest, OnePlayerPerSoundNamedAfterIt) {
  auto& sounds = Make("SoundManager").AddComponent<SoundManager>();
  engine::GameObject* first = sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  engine::GameObject* again = sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->name(), "Ball_Hit_Bar");
  // Players hang under the manager in the scene tree, and a spatial blend of 0 makes them sound
  // the same at any distance.
  EXPECT_EQ(first->transform().parent(), &sounds.transform());
  EXPECT_EQ(Source(first).spatialBlend(), 0.0f);
  EXPECT_NE(sounds.playSoundSFX(SOUND_NAME::Whistle), first);
  EXPECT_EQ(sounds.playSoundSFX(SOUND_NAME::None), nullptr);
}

TEST_F(SoundManagerTest, EffectsOffKeepsEveryPlayerMuted) {
  bool fx = false;
  // The setting is read through a local flag. Changing the flag alone tells nobody, so OnChangeFx
  // is raised after each change.
  PlayInputs::fx = [&] { return fx; };
  // The manager is created with effects already off, so even its first player must start muted.
  auto& sounds = Make("SoundManager").AddComponent<SoundManager>();
  engine::GameObject* bar = sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  EXPECT_TRUE(Source(bar).mute());
  sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  engine::GameObject* net = sounds.playSoundSFX(SOUND_NAME::Ball_Hit_Net);
  EXPECT_TRUE(Source(bar).mute()) << "playing again does not unmute";
  EXPECT_TRUE(Source(net).mute());

  fx = true;
  PlayInputs::OnChangeFx.Raise();
  EXPECT_FALSE(Source(bar).mute());
  EXPECT_FALSE(Source(net).mute());

  // A disabled player no longer follows the setting; enabling it re-reads it.
  sounds.SetEnabled(false);
  fx = false;
  PlayInputs::OnChangeFx.Raise();
  EXPECT_FALSE(Source(bar).mute());
  sounds.SetEnabled(true);
  EXPECT_TRUE(Source(bar).mute());
}

using PlaySceneSoundTest = testing_support::GamePlayFixture;

TEST_F(PlaySceneSoundTest, ThePlaySceneFollowsTheEffectsSetting) {
  ASSERT_NE(SoundManager::share, nullptr);
  EXPECT_TRUE(SoundManager::share->isSFXOn) << "a fresh install plays effects";
  SettingsManager::SetFx(false);
  EXPECT_FALSE(SoundManager::share->isSFXOn);
  // This player is made after the setting went off and must pick it up; turning the setting on
  // again then has to reach the existing player.
  engine::GameObject* bar = SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  EXPECT_TRUE(Source(bar).mute());
  SettingsManager::SetFx(true);
  EXPECT_FALSE(Source(bar).mute());
}

}  // namespace
}  // namespace freekick
