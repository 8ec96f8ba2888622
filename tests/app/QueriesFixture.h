/*
 * Gives query tests a headless app, a temporary data folder and a way to run a script from a
 * string. SetUp switches the folder before reloading preferences, so derived fixtures call it
 * first.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/ScenarioRunner.h"
#include "engine/TempDir.h"
#include "engine/platform/App.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace freekick {

// A headless app over a fresh data folder, running short scripts of scenario lines.
class QueriesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetDataDir(dir.path());
    engine::Preferences::Reload();
  }
  void TearDown() override {
    engine::Files::ResetDataDir();
    engine::Preferences::Reload();
  }
  int Run(const std::string& script) {
    // Each call gets a new runner, but app, out and err carry over, so output piles up between
    // runs.
    ScenarioRunner runner(app, out, err);
    std::istringstream in(script);
    return runner.Run(in);
  }

  testing_support::TempDir dir;
  engine::App app{std::make_unique<engine::HeadlessBackend>()};
  std::ostringstream out, err;
};

}  // namespace freekick
