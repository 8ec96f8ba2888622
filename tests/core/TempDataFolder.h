#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/TempDir.h"
#include "engine/platform/Files.h"

namespace freekick {

// Points the data folder (save store, preferences) at a fresh folder for one test and removes it
// afterwards.
class TempDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_ = std::make_unique<::testing_support::TempDir>();
    folder_ = temp_->path();
    engine::Files::SetDataDir(folder_);
  }
  void TearDown() override {
    engine::Files::ResetDataDir();
    temp_.reset();
  }

  std::filesystem::path folder_;

 private:
  std::unique_ptr<::testing_support::TempDir> temp_;
};

}  // namespace freekick
