#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <string>

#include "engine/TempDir.h"

namespace {

// Windowed: the real binary takes its screenshot and stops.
int RunGame(const std::string& args) {
  const std::string command = std::string("'") + FREEKICK_BINARY + "' " + args + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScreenshotTest, DemoWritesAPngOfTheWindowAtTheAskedSizeThenQuits) {
  testing_support::TempDir dir;
  const std::string png = (dir.path() / "demo.png").string();
  // No real time asked for: the shot still waits for the frames that draw the scene and its UI.
  ASSERT_EQ(RunGame("--demo render --size 360x640 --after 0 --screenshot '" + png + "'"), 0);
  int w = 0, h = 0, n = 0;
  stbi_uc* px = stbi_load(png.c_str(), &w, &h, &n, 3);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, 360);
  EXPECT_EQ(h, 640);
  // Rows are stored from the top: the title bar is dark up there, the pitch green lower down.
  const stbi_uc* top = px + (10 * w + 300) * 3;
  EXPECT_LT(top[0], 60);
  const stbi_uc* pitch = px + ((h * 3 / 4) * w + 20) * 3;
  EXPECT_GT(pitch[1], pitch[0] + 40);
  stbi_image_free(px);
}

TEST(ScreenshotTest, AScreenshotNeedsAWindowAndAnUnknownDemoIsAnError) {
  testing_support::TempDir dir;
  EXPECT_NE(RunGame("--headless --screenshot '" + (dir.path() / "x.png").string() + "'"), 0);
  EXPECT_EQ(RunGame("--demo nosuchdemo --headless --frames 1"), 2);
  EXPECT_NE(RunGame("--size 540by960 --headless --frames 1"), 0);
}

}  // namespace
