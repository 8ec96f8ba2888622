#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/Files.h"

namespace freekick {

// Points the data folder (save store, preferences) at a fresh folder for one test and removes it afterwards.
class TempDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "freekick-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    engine::Files::SetDataDir(folder_);
  }
  void TearDown() override {
    engine::Files::ResetDataDir();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path folder_;
};

}  // namespace freekick
