#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/sdk/Services.h"

namespace engine::sdk {

// A world stepped in frames of real time, with a data folder and an assets folder of its own.
class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "freekick-sdk-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "assets");
    Files::SetDataDir(root_ / "data");
    Assets::SetRoot(root_ / "assets");
    Config::Reload();
    Services::Reset();
  }
  void TearDown() override {
    Services::Reset();
    Files::ResetDataDir();
    Config::Reload();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Whole frames of 0.1 s of real time.
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world_.Step(kFrame);
  }
  std::filesystem::path dataDir() const { return root_ / "data"; }
  std::filesystem::path assetsDir() const { return root_ / "assets"; }

  static constexpr double kFrame = 0.1;
  World world_;
  std::filesystem::path root_;
};

}  // namespace engine::sdk
