/*
 * Plays sounds through an AudioSource and follows them by frames of real time, mostly without a
 * sound device. The fixture writes a 1 s and a 2 s sound and gives the source the short one. The
 * AudioSystem's play log records each start with its clip, source, volume and flags, so the tests
 * can tell a sound that kept going from one that was started again. The last test repeats the
 * basics on the SDL_mixer backend in a world of its own.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "WavFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

class AudioSourceTest : public AudioAssets {
 protected:
  void SetUp() override {
    // Must come first: it sets the assets root that the Load below resolves its path against.
    AudioAssets::SetUp();
    AddSound("whistle", 1.0);
    AddSound("BG_crowd", 2.0);
    source_ = &world.CreateGameObject("Whistle").AddComponent<AudioSource>();
    source_->SetClip(AudioClip::Load("Sound/whistle"));
  }
  void Seconds(double seconds) { RealSeconds(seconds, 0.1); }
  AudioSystem& audio() { return world.System<AudioSystem>(); }

  AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInRealTime) {
  EXPECT_FALSE(source_->isPlaying());
  Time::SetTimeScale(0.5f);  // slow motion does not stretch a sound
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_STREQ(audio().backendName(), "null");
  Seconds(0.9);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), 0.9f, 1e-4f);
  Seconds(0.2);
  EXPECT_FALSE(source_->isPlaying());

  source_->Play();
  Seconds(0.5);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  ASSERT_EQ(audio().playLog().size(), 2u);
  EXPECT_EQ(audio().playLog()[0].clip, "whistle");
  EXPECT_EQ(audio().playLog()[0].source, "Whistle");
  // The second start comes after 0.9 and 0.2 s of frames, even at half time scale.
  EXPECT_NEAR(audio().playLog()[1].time - audio().playLog()[0].time, 1.1, 1e-6);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  source_->SetLoop(true);
  source_->Play();
  Seconds(3.5);
  EXPECT_TRUE(source_->isPlaying());
  // 3.5 s into a 1 s clip is half a second into its fourth pass.
  EXPECT_NEAR(source_->time(), 0.5f, 1e-4f);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_TRUE(audio().playLog().back().loop);
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingSilently) {
  source_->SetMute(true);
  source_->Play();
  EXPECT_TRUE(audio().playLog().back().muted);
  Seconds(0.5);
  source_->SetMute(false);
  EXPECT_TRUE(source_->isPlaying()) << "unmuting does not restart the sound";
  // The log still holds one start, so muting changed only the loudness.
  EXPECT_EQ(audio().PlayCount("whistle"), 1u);
  // A volume above 1 is clamped to 1.
  source_->SetVolume(3);
  EXPECT_FLOAT_EQ(source_->volume(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsThePlace) {
  source_->Play();
  Seconds(0.4);
  source_->Pause();
  EXPECT_FALSE(source_->isPlaying());
  // Longer than the whole clip, yet none of it counts: the sound goes on from 0.4 and ends within
  // the next 0.7 s.
  Seconds(2.0);
  source_->UnPause();
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_NEAR(source_->time(), 0.4f, 1e-4f);
  Seconds(0.7);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClip) {
  auto crowd = AudioClip::Load("Sound/BG_crowd");
  source_->PlayOneShot(crowd, 0.5f);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_EQ(source_->clip()->name(), "whistle") << "the source's own clip is unchanged";
  EXPECT_TRUE(audio().playLog().back().oneShot);
  EXPECT_FLOAT_EQ(audio().playLog().back().volume, 0.5f);
  // Past the 1 s length of the source's own clip, so what is still playing is the 2 s one-shot. It
  // ends before 2.1 s.
  Seconds(1.5);
  EXPECT_TRUE(source_->isPlaying());
  Seconds(0.6);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsAgain) {
  source_->Play();
  source_->gameObject().SetActive(false);
  EXPECT_FALSE(source_->isPlaying());
  LogCapture log;
  source_->Play();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_TRUE(log.Contains("disabled", LogLevel::Warning));
  // Becoming active starts the clip without a call to Play; the Play refused above is not what
  // starts it.
  source_->gameObject().SetActive(true);
  EXPECT_TRUE(source_->isPlaying()) << "playOnAwake";
  source_->SetClip(nullptr);
  source_->Play();
  EXPECT_TRUE(log.Contains("has no clip", LogLevel::Warning));
}

// The mixer backend opened on SDL's dummy driver, which needs no sound device.
TEST_F(AudioSourceTest, MixerBackendOnTheDummyDriver) {
  // SDL reads this variable when it opens the audio device, so it has to be set before the mixer
  // backend is made.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem::UseMixerBackend(true);
  {
    World windowed;
    AudioSource& s = windowed.CreateGameObject("Crowd").AddComponent<AudioSource>();
    s.SetClip(AudioClip::Load("Sound/BG_crowd"));
    s.Play();
    AudioSystem& mixer = windowed.System<AudioSystem>();
    // The world above keeps the mixer it already has. Switching back here, before the skip can
    // return early, keeps later worlds on the null backend.
    AudioSystem::UseMixerBackend(false);
    if (std::string(mixer.backendName()) != "SDL_mixer")
      GTEST_SKIP() << "SDL_mixer could not open the dummy driver";
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(mixer.playLog().back().started) << "the mixer took the voice";
    s.SetMute(true);
    // 2.5 s of frames outlast the 2 s clip, and a muted voice still comes to its end.
    for (int i = 0; i < 25; ++i) windowed.Step(0.1);
    EXPECT_FALSE(s.isPlaying());
    s.SetLoop(true);
    s.Play();
    s.Stop();
    EXPECT_EQ(mixer.PlayCount("BG_crowd"), 2u);
  }
  AudioSystem::UseMixerBackend(false);
}

}  // namespace
}  // namespace engine
