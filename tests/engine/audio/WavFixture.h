#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

namespace engine {

// A 16-bit PCM WAV file of silence: `seconds` long at `rate` frames per second.
inline std::string MakeWav(double seconds, std::uint32_t rate = 8000, std::uint16_t channels = 1) {
  const std::uint16_t blockAlign = 2 * channels;
  const auto dataBytes = static_cast<std::uint32_t>(seconds * rate) * blockAlign;
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  out += "RIFF";
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * blockAlign);
  u16(blockAlign);
  u16(16);
  out += "data";
  u32(dataBytes);
  out.append(dataBytes, '\0');
  return out;
}

// An assets folder of its own holding Sound/<name>.wav files.
class AudioAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "freekick-audio-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    Assets::SetRoot(root_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void AddSound(const std::string& name, double seconds) {
    ASSERT_TRUE(Files::WriteAtomic(root_ / "Sound" / (name + ".wav"), MakeWav(seconds)));
  }
  std::filesystem::path root_;
};

}  // namespace engine
