#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/FakeSdks.h"
#include "core/WorldFixture.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/sdk/Services.h"
#include "engine/web/LocalServer.h"

namespace freekick {

// A fresh data folder and world with the fake SDKs installed, and a loopback server whose routes the
// test fills: `pages` maps a path to its body, `hits` counts the requests per path.
class AdsFixture : public WorldFixture {
 public:
  // Tab-separated rows.
  static std::string Sheet(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) text += (c ? "\t" : "") + rows[r][c];
      if (r + 1 < rows.size()) text += "\n";
    }
    return text;
  }

 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    auto ads = std::make_unique<FakeAds>();
    auto video = std::make_unique<FakeVideo>();
    fakeAds = ads.get();
    fakeVideo = video.get();
    engine::sdk::Services::Install(std::move(ads));
    engine::sdk::Services::Install(std::move(video));
    engine::Input::Reset();
  }
  void TearDown() override {
    // The world's web client first: the server waits on connections kept open.
    WorldFixture::TearDown();
    server.reset();
    engine::sdk::Services::Reset();
    engine::Input::Reset();
  }

  // Starts the server with the pages served so far plus `extra` routes.
  void Serve(const std::function<void(enginetest::LocalServer&)>& extra = {}) {
    server = std::make_unique<enginetest::LocalServer>([this, extra](enginetest::LocalServer& local) {
      local.http().Get(R"(/page/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        const std::string path = req.matches[1];
        ++hits[path];
        auto it = pages.find(path);
        if (it == pages.end()) {
          res.status = 404;
          res.set_content("<html>not here</html>", "text/html");
          return;
        }
        res.set_content(it->second, "text/plain");
      });
      if (extra) extra(local);
    });
  }
  std::string Url(const std::string& path) const { return server->Url("/page/" + path); }
  void SetPage(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    pages[path] = std::move(body);
  }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits[path];
  }

  // Frames (a millisecond apart in wall-clock time, for the server) until `done` holds; false after
  // five seconds.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return world().CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }
  // Game-time seconds at time scale 1.
  void Seconds(double seconds) {
    const double end = world().clock().time + seconds - 1e-9;
    while (world().clock().time < end) Frames(1);
  }
  // A press and release at a top-left pixel of the immediate pass.
  void TapTopLeft(float x, float y) {
    const engine::Vector2 at{x, static_cast<float>(engine::Screen::height()) - y};
    for (bool down : {true, false}) {
      engine::Input::FeedPointer(down, at);
      engine::DrawList2D::Frame().Clear();
      engine::Input::BeginFrame();
      Frames(1);
    }
  }

  FakeAds* fakeAds = nullptr;
  FakeVideo* fakeVideo = nullptr;
  std::unique_ptr<enginetest::LocalServer> server;
  std::map<std::string, std::string> pages;
  std::map<std::string, int> hits;

 private:
  std::mutex mutex_;
};

}  // namespace freekick
