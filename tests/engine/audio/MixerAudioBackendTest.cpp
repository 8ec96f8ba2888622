#include <gtest/gtest.h>
#include <stdlib.h>

#include "WavFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"

namespace engine {
namespace {

class MixerAudioBackendTest : public AudioAssets {
 protected:
  void SetUp() override {
    AudioAssets::SetUp();
    // A working mixer without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend_ = MixerAudioBackend::Open();
    if (!backend_) GTEST_SKIP() << "no SDL_mixer here";
  }
  std::unique_ptr<MixerAudioBackend> backend_;
};

TEST_F(MixerAudioBackendTest, APreparedClipPlaysFromItsDecodeAndTheMixerClosesOverOneStillDecoding) {
  AddSound("shoot", 0.5);
  AddSound("BG_crowd", 3.0);
  const auto shoot = AudioClip::Load("Sound/shoot");
  const auto crowd = AudioClip::Load("Sound/BG_crowd");
  ASSERT_TRUE(shoot && crowd);
  backend_->Prepare(*shoot);
  backend_->Prepare(*shoot);  // asked twice, decoded once
  EXPECT_TRUE(backend_->Start(1, *shoot, false, 1));
  EXPECT_TRUE(backend_->Start(2, *shoot, false, 1));
  // Closed before its first start: the decode ends first and its chunk is freed with the others.
  backend_->Prepare(*crowd);
  backend_.reset();
}

}  // namespace
}  // namespace engine
