/*
 * Loads clips by their path under a temporary assets folder and checks their name, length and
 * file, that repeated loads share one clip, and that a missing or unreadable file gives null and a
 * warning.
 */
#include <gtest/gtest.h>

#include "WavFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class AudioClipTest : public AudioAssets {};

TEST_F(AudioClipTest, LoadedByAssetPath) {
  AddSound("shoot", 0.75);
  auto clip = AudioClip::Load("Sound/shoot");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "shoot");
  EXPECT_FLOAT_EQ(clip->length(), 0.75f);
  EXPECT_EQ(clip->file(), root() / "Sound" / "shoot.wav");
  EXPECT_EQ(AudioClip::Load("Sound/shoot"), clip) << "one clip per file while it is in use";
  EXPECT_EQ(AudioClip::Load("Sound/shoot.wav"), clip);
}

// The header sits before more than the first few KiB when other chunks come first.
TEST_F(AudioClipTest, AClipWhoseFormatComesLateIsStillMeasured) {
  std::string wav = MakeWav(0.5);
  // A 9000-byte "LIST" chunk before the format one.
  std::string list("LIST\x28\x23\0\0", 8);
  list.append(9000, 'x');
  // Offset 12 lies just after the RIFF size and the WAVE tag, so the format chunk now starts 9008
  // bytes later.
  wav.insert(12, list);
  ASSERT_TRUE(Files::WriteAtomic(root() / "Sound" / "late.wav", wav));
  auto clip = AudioClip::Load("Sound/late");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST_F(AudioClipTest, MissingOrBrokenClipIsNullAndLogged) {
  // The RIFF and WAVE tags are in place, but no usable chunk follows, so the file is found and
  // then refused.
  ASSERT_TRUE(Files::WriteAtomic(root() / "Sound" / "broken.wav", "RIFF....WAVEjunk"));
  LogCapture log;
  EXPECT_EQ(AudioClip::Load("Sound/whistle"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sound/broken"), nullptr);
  // A path that climbs out of the assets folder gives null as well.
  EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
  EXPECT_TRUE(log.Contains("not found: \"Sound/whistle\"", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("\"Sound/broken\" is not a readable WAV", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
