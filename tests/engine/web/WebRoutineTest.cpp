#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/web/LocalServer.h"
#include "engine/web/WaitForRequest.h"
#include "engine/web/WebSystem.h"

namespace enginetest {
namespace {

using engine::WebRequest;
using engine::WebSystem;

void SheetRoutes(LocalServer& local) {
  local.http().Get("/sheet.tsv", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("a\tb\nc\td", "text/tab-separated-values");
  });
}

// Fetches one address from a routine, noting the frame in which the request was first seen done by
// Update and the frame in which the routine went on.
class Fetcher : public engine::Behaviour {
 public:
  std::string url;
  std::shared_ptr<WebRequest> request;
  std::int64_t seenDoneFrame = -1;
  std::int64_t resumedFrame = -1;
  std::string text;

  void Start() override { StartCoroutine(Fetch()); }
  void Update() override {
    if (request && request->isDone() && seenDoneFrame < 0) seenDoneFrame = engine::Time::frameCount();
  }

 private:
  engine::Routine Fetch() {
    request = world().System<WebSystem>().client().Get(url);
    const std::shared_ptr<WebRequest> r = co_await request;
    resumedFrame = engine::Time::frameCount();
    text = r->text();
  }
};

TEST(WebRoutineTest, RoutineAwaitsARequestPumpedByTheWorld) {
  LocalServer server(SheetRoutes);
  engine::World world;
  Fetcher& fetcher = world.CreateGameObject("Sheets").AddComponent<Fetcher>();
  fetcher.url = server.Url("/sheet.tsv");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (fetcher.resumedFrame < 0 && std::chrono::steady_clock::now() < deadline) {
    world.Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ASSERT_GE(fetcher.resumedFrame, 0) << "the routine never resumed";
  EXPECT_EQ(fetcher.text, "a\tb\nc\td");
  // Marked done at the end of one frame; the routine goes on in the next, after Update saw it done.
  EXPECT_EQ(fetcher.resumedFrame, fetcher.seenDoneFrame);
  EXPECT_GT(fetcher.resumedFrame, 1);
}

}  // namespace
}  // namespace enginetest
