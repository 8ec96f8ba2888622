#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/TempDir.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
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

// A staged switch's held frames draw nothing: the window keeps the old scene's last picture, and the
// switch goes on in the next frame at once. The frames around it present as usual.
TEST(AppTest, HeldFramesPresentNothing) {
  struct CountingBackend : engine::HeadlessBackend {
    void Present() override { ++presents; }
    int presents = 0;
  };
  auto owned = std::make_unique<CountingBackend>();
  CountingBackend& backend = *owned;
  engine::App app(std::move(owned));
  engine::SceneManager::Register("HeldFramesStaged", 60, [](engine::World& w) {
    for (int i = 0; i < 4; ++i) w.CreateGameObject("Part").AddComponent<engine::Behaviour>();
  });
  double clock = 0;
  app.world().SetStagedLoads(2, [&clock] { return ++clock; });
  engine::SceneManager::LoadScene("HeldFramesStaged");
  int held = 0, shown = 0;
  for (int i = 0; i < 60 && (held == 0 || app.world().stagingScene()); ++i) {
    const int before = backend.presents;
    app.RunFrame();
    if (app.world().heldFrame()) {
      ++held;
      EXPECT_EQ(backend.presents, before);
    } else {
      ++shown;
      EXPECT_EQ(backend.presents, before + 1);
    }
  }
  EXPECT_GT(held, 1);
  EXPECT_GT(shown, 0) << "the build's frames, before the switch";
  const int before = backend.presents;
  app.RunFrame();
  EXPECT_EQ(backend.presents, before + 1) << "the new scene's first frame";
}

}  // namespace
