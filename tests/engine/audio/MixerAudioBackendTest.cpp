#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <string>
#include <thread>

#include "WavFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Workers.h"

namespace engine {
namespace {

// A 16-bit PCM tone, so that a conversion that drops, shifts or rescales samples shows.
std::string ToneWav(double seconds, std::uint32_t rate, std::uint16_t channels) {
  std::string wav = MakeWav(seconds, rate, channels);
  const size_t data = wav.size() - static_cast<size_t>(seconds * rate) * 2 * channels;
  for (size_t i = data, n = 0; i + 1 < wav.size(); i += 2, ++n) {
    const auto s = static_cast<std::int16_t>(12000 * std::sin(0.05 * static_cast<double>(n)));
    wav[i] = static_cast<char>(s & 0xff);
    wav[i + 1] = static_cast<char>((s >> 8) & 0xff);
  }
  return wav;
}

// The worker threads decode a clip as SDL_mixer's own loader would: the same samples, byte for byte,
// whether the file needs resampling and a channel more or is already in the device's format.
TEST(MixerAudioBackendTest, DecodesAsTheMixersOwnLoader) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = MixerAudioBackend::Open();
  if (!backend) GTEST_SKIP() << "SDL_mixer could not open the dummy driver";
  MixerAudioBackend::DeviceFormat device;
  ASSERT_NE(Mix_QuerySpec(&device.frequency, &device.format, &device.channels), 0);
  testing_support::TempDir dir;
  struct Case {
    const char* name;
    std::uint32_t rate;
    std::uint16_t channels;
  };
  for (const Case c : {Case{"mono-8k", 8000, 1}, Case{"mono-22k", 22050, 1},
                       Case{"device", static_cast<std::uint32_t>(device.frequency),
                            static_cast<std::uint16_t>(device.channels)}}) {
    SCOPED_TRACE(c.name);
    const auto file = dir.path() / (std::string(c.name) + ".wav");
    ASSERT_TRUE(Files::WriteAtomic(file, ToneWav(0.3, c.rate, c.channels)));
    Mix_Chunk* theirs = Mix_LoadWAV(file.string().c_str());
    ASSERT_NE(theirs, nullptr) << Mix_GetError();
    const MixerAudioBackend::Samples ours = MixerAudioBackend::Decode(file.string(), device);
    EXPECT_EQ(ours.error, "");
    ASSERT_EQ(ours.bytes.size(), theirs->alen);
    EXPECT_EQ(std::memcmp(ours.bytes.data(), theirs->abuf, theirs->alen), 0);
    EXPECT_NEAR(ours.peak, 12000.0f / 32768.0f, 0.01f);
    Mix_FreeChunk(theirs);
  }
  const MixerAudioBackend::Samples missing = MixerAudioBackend::Decode((dir.path() / "none.wav").string(), device);
  EXPECT_TRUE(missing.bytes.empty());
  EXPECT_NE(missing.error, "");
}

class MixerAudioBackendClips : public AudioAssets {
 protected:
  void SetUp() override {
    AudioAssets::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend_ = MixerAudioBackend::Open();
    if (!backend_) GTEST_SKIP() << "SDL_mixer could not open the dummy driver";
  }
  std::unique_ptr<MixerAudioBackend> backend_;
};

TEST_F(MixerAudioBackendClips, APreparedClipPlaysFromItsDecodeAndTheMixerClosesOverOneStillDecoding) {
  AddSound("shoot", 0.5);
  AddSound("BG_crowd", 3.0);
  const auto shoot = AudioClip::Load("Sound/shoot");
  const auto crowd = AudioClip::Load("Sound/BG_crowd");
  ASSERT_TRUE(shoot && crowd);
  backend_->Prepare(*shoot);
  backend_->Prepare(*shoot);  // asked twice, decoded once
  EXPECT_TRUE(backend_->Start(1, *shoot, false, 1));
  EXPECT_TRUE(backend_->Start(2, *shoot, false, 1));
  // Closed before its first start: the decode ends first and its samples go with the rest.
  backend_->Prepare(*crowd);
  backend_.reset();
}

// The main thread never decodes: a clip played before it was prepared is decoded on the workers and its
// voice starts in the first update after they are done. Held, the workers decode nothing, so a voice
// that sounded before their release would have been decoded by the caller.
TEST_F(MixerAudioBackendClips, AClipPlayedBeforeItIsDecodedStartsOnceTheWorkersHaveDecodedIt) {
  AddSound("crowd", 0.5);
  AddSound("whistle", 0.5);
  const auto crowd = AudioClip::Load("Sound/crowd");
  const auto whistle = AudioClip::Load("Sound/whistle");
  ASSERT_TRUE(crowd && whistle);
  Workers::Shared().Hold();
  EXPECT_TRUE(backend_->Start(1, *crowd, true, 1)) << "taken, to start when decoded";
  EXPECT_TRUE(backend_->Start(2, *whistle, true, 1));
  EXPECT_TRUE(backend_->Start(3, *whistle, true, 1));
  backend_->Stop(2);  // stopped while it waits: it never sounds
  backend_->Update();
  EXPECT_FALSE(backend_->sounding(1));
  EXPECT_FALSE(backend_->sounding(3));
  Workers::Shared().Release();
  // Looping, so each stays on its channel once started however slowly this machine gets there.
  for (int i = 0; i < 20000 && !(backend_->sounding(1) && backend_->sounding(3)); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    backend_->Update();
  }
  EXPECT_TRUE(backend_->sounding(1));
  EXPECT_TRUE(backend_->sounding(3));
  EXPECT_FALSE(backend_->sounding(2));
  // Decoded now: a new voice starts at once.
  EXPECT_TRUE(backend_->Start(4, *crowd, true, 1));
  EXPECT_TRUE(backend_->sounding(4));
}

}  // namespace
}  // namespace engine
