#include <gtest/gtest.h>

#include "WavFixture.h"
#include "engine/audio/WavHeader.h"

namespace engine {
namespace {

TEST(WavHeader, MeasuresLength) {
  auto h = WavHeader::Parse(MakeWav(1.5, 22050, 2));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->channels, 2);
  EXPECT_EQ(h->sampleRate, 22050u);
  EXPECT_EQ(h->bitsPerSample, 16);
  EXPECT_DOUBLE_EQ(h->seconds(), 1.5);
}

TEST(WavHeader, SkipsOtherChunksWithTheirPadding) {
  std::string wav = MakeWav(0.25);
  // A 3-byte "LIST" chunk (padded to 4) between the format and the data.
  wav.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
  auto h = WavHeader::Parse(wav);
  ASSERT_TRUE(h);
  EXPECT_DOUBLE_EQ(h->seconds(), 0.25);
}

TEST(WavHeader, RefusesWhatItCannotMeasure) {
  const std::string good = MakeWav(0.5);
  std::string noChannels = good;
  noChannels[22] = 0;
  std::string notWave = good;
  notWave.replace(8, 4, "AVI ");
  std::string shortFormat = good;
  shortFormat[16] = 8;  // a format chunk of 8 bytes
  const std::string cases[] = {"",      "RIFF",     good.substr(0, 12), good.substr(0, 40),
                               notWave, noChannels, shortFormat};
  for (const std::string& bytes : cases) EXPECT_FALSE(WavHeader::Parse(bytes)) << bytes.size() << " bytes";
}

TEST(WavHeader, TruncatedDataCountsTheBytesPresent) {
  const std::string good = MakeWav(1.0);
  auto h = WavHeader::Parse(good.substr(0, 44 + 8000));  // half the samples
  ASSERT_TRUE(h);
  EXPECT_DOUBLE_EQ(h->seconds(), 0.5);
  // Every prefix parses or is refused without reading past its end.
  for (size_t n = 0; n < 200; ++n) WavHeader::Parse(good.substr(0, n));
}

TEST(WavHeader, TheFirstBytesOfAFileMeasureTheWholeFile) {
  const std::string good = MakeWav(1.0);
  auto h = WavHeader::Parse(good.substr(0, 64), good.size());
  ASSERT_TRUE(h);
  EXPECT_DOUBLE_EQ(h->seconds(), 1.0);
  // A file cut short still counts only the samples it holds.
  h = WavHeader::Parse(good.substr(0, 64), 44 + 8000);
  ASSERT_TRUE(h);
  EXPECT_DOUBLE_EQ(h->seconds(), 0.5);
  EXPECT_FALSE(WavHeader::Parse(good.substr(0, 40), good.size())) << "the format chunk cut";
}

}  // namespace
}  // namespace engine
