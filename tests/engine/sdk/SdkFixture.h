#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/TempDir.h"
#include "engine/TestWorld.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/sdk/Services.h"

namespace engine::sdk {

// A world stepped in frames of 0.1 s of real time, with a data folder and an assets folder of its own.
class SdkFixture : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dataDir());
    std::filesystem::create_directories(assetsDir());
    Files::SetDataDir(dataDir());
    Assets::SetRoot(assetsDir());
    Config::Reload();
    Services::Reset();
  }
  void TearDown() override {
    Services::Reset();
    Files::ResetDataDir();
    Config::Reload();
  }
  void Seconds(double seconds) { RealSeconds(seconds, 0.1); }
  std::filesystem::path dataDir() const { return temp_.path() / "data"; }
  std::filesystem::path assetsDir() const { return temp_.path() / "assets"; }

 private:
  testing_support::TempDir temp_;
};

}  // namespace engine::sdk
