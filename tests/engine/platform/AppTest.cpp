#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Files.h"

namespace {

class NotingBackend : public engine::HeadlessBackend {
 public:
  std::string presentNote() const override { return " (presented)"; }
};

// The slow-frame report names the frame, splits its time and adds what presenting it did; a frame
// always takes more than a nanosecond of CPU, so every frame is over the first limit.
TEST(AppTest, FramesOverTheLimitAreLoggedWithWhatPresentingThemDid) {
  engine::App app(std::make_unique<NotingBackend>());
  engine::LogCapture log;
  app.RunFrame();
  EXPECT_EQ(log.Count("ms of CPU"), 0u) << "no report unless asked";

  app.ReportFramesOver(1e-6);
  app.RunFrame();
  app.RunFrame();
  EXPECT_EQ(log.Count("ms of CPU"), 2u);
  EXPECT_TRUE(log.Contains("Frame 3 ")) << "named by the world's frame count";
  EXPECT_TRUE(log.Contains("world")) << "the step's share";
  EXPECT_TRUE(log.Contains("(presented)")) << "the backend's note";

  app.ReportFramesOver(0);
  app.RunFrame();
  EXPECT_EQ(log.Count("ms of CPU"), 2u);
}

// A window as the app sees it: not headless, and closed when the test says so.
class WindowLikeBackend : public engine::HeadlessBackend {
 public:
  explicit WindowLikeBackend(bool& closed) : closed_(closed) {}
  bool headless() const override { return false; }
  bool PollEvents() override { return !closed_; }

 private:
  bool& closed_;
};

// Only a window writes behind the frame, and closing it (as SDL_QUIT, SIGINT and SIGTERM do) puts
// everything queued on disk before the loop ends.
TEST(AppTest, AWindowWritesBehindTheFrameAndClosingItDrainsTheQueue) {
  using engine::Files;
  testing_support::TempDir dir;
  Files::SetDataDir(dir.path());
  const auto file = dir.path() / "coins.dat";
  {
    engine::App headless(std::make_unique<engine::HeadlessBackend>());
    EXPECT_FALSE(Files::writeBehind());
  }
  bool closed = false;
  {
    engine::App app(std::make_unique<WindowLikeBackend>(closed));
    EXPECT_TRUE(Files::writeBehind());
    Files::HoldWriter();
    ASSERT_TRUE(Files::WriteAtomic(file, "5"));
    EXPECT_TRUE(app.RunFrame());
    EXPECT_FALSE(std::filesystem::exists(file)) << "still queued while the writer is held";
    closed = true;
    EXPECT_FALSE(app.RunFrame());
    EXPECT_EQ(Files::queuedJobs(), 0u);
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  EXPECT_FALSE(Files::writeBehind()) << "the app's end stops the writer";
  Files::ResetDataDir();
}

}  // namespace
