#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/TempDir.h"
#include "engine/TestWorld.h"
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

// A test world with an assets folder of its own holding Sound/<name>.wav files.
class AudioAssets : public testing_support::TestWorld {
 protected:
  void SetUp() override { Assets::SetRoot(temp_.path()); }
  void AddSound(const std::string& name, double seconds) {
    ASSERT_TRUE(Files::WriteAtomic(temp_.path() / "Sound" / (name + ".wav"), MakeWav(seconds)));
  }
  const std::filesystem::path& root() const { return temp_.path(); }

 private:
  testing_support::TempDir temp_;
};

}  // namespace engine
