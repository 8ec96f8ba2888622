#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/web/LocalServer.h"
#include "engine/web/WebClient.h"

namespace enginetest {

// A WebClient and a loopback server, with short time-outs so failing paths stay fast.
class WebTestFixture : public ::testing::Test {
 protected:
  explicit WebTestFixture(const LocalServer::Routes& routes) : server(routes) {}

  static engine::WebOptions Fast() {
    engine::WebOptions o;
    o.connectTimeout = std::chrono::milliseconds(1000);
    o.totalTimeout = std::chrono::milliseconds(2000);
    return o;
  }

  // Pumps (as the game loop would, once a "frame") until the request is done.
  std::shared_ptr<engine::WebRequest> Await(std::shared_ptr<engine::WebRequest> request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
      client.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request->isDone()) << request->url();
    return request;
  }

  LocalServer server;
  engine::WebClient client;
};

}  // namespace enginetest
