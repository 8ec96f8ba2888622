#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/App.h"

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

}  // namespace
