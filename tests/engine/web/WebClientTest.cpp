#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebTestFixture.h"

namespace enginetest {
namespace {

using engine::WebClient;
using engine::WebOptions;
using engine::WebRequest;
using engine::WebSchemes;
using namespace std::chrono_literals;

void TextRoutes(LocalServer& local) {
  httplib::Server& s = local.http();
  s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("hello world", "text/plain");
  });
  s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("no such sheet", "text/plain");
  });
  s.Get("/slow", [&local](const httplib::Request&, httplib::Response& res) {
    local.Hold(3s);
    res.set_content("late", "text/plain");
  });
  s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(2000, 'x'), "text/plain");
  });
  // No Content-Length: the size shows only while the body streams in.
  s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      const std::string chunk(500, 'y');
      for (int i = 0; i < 4; ++i) {
        if (!sink.write(chunk.data(), chunk.size())) return false;
      }
      sink.done();
      return true;
    });
  });
  s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  s.Get("/hop1", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hop2"); });
  s.Get("/hop2", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
  s.Get("/to-file",
        [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
  s.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("ftp://127.0.0.1/sheet.tsv");
  });
}

class WebClientTest : public WebTestFixture {
 protected:
  WebClientTest() : WebTestFixture(TextRoutes) {}

  std::filesystem::path WriteFile(const std::string& name, const std::string& content) {
    const auto path = std::filesystem::path(::testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
};

struct TextCase {
  const char* what;
  std::string url;  // a path on the test server, or a whole address
  std::function<void(WebOptions&)> tweak;
  long status;
  std::string errorStart;  // empty: must succeed
  std::string body;
};

TEST_F(WebClientTest, AnswersAndRefusalsOverHttp) {
  const auto none = [](WebOptions&) {};
  const auto cap = [](size_t bytes) { return [bytes](WebOptions& o) { o.maxBodyBytes = bytes; }; };
  const auto redirects = [](int n) { return [n](WebOptions& o) { o.maxRedirects = n; }; };
  const std::vector<TextCase> cases = {
      {"200 with body", "/hello", none, 200, "", "hello world"},
      {"upper-case scheme", "HTTP://127.0.0.1:" + std::to_string(server.port()) + "/hello", none, 200, "",
       "hello world"},
      {"404 keeps its body", "/missing", none, 404, "HTTP status 404", "no such sheet"},
      {"slow server hits the total time-out", "/slow", [](WebOptions& o) { o.totalTimeout = 200ms; }, 0,
       "time-out", ""},
      {"announced body over the cap", "/big", cap(1999), 200, "too large", ""},
      {"body exactly at the cap", "/big", cap(2000), 200, "", std::string(2000, 'x')},
      {"streamed body over the cap", "/big-chunked", cap(1000), 200, "too large", ""},
      {"redirect loop stopped by the cap", "/loop", redirects(3), 302, "too many redirects", ""},
      {"two redirects within the cap", "/hop1", redirects(2), 200, "", "hello world"},
      {"two redirects over a cap of one", "/hop1", redirects(1), 302, "too many redirects", ""},
      {"redirect to ftp", "/to-ftp", none, 302, "refused scheme", ""},
      {"redirect to a file even when files are allowed", "/to-file",
       [](WebOptions& o) { o.schemes = WebSchemes::Remote | WebSchemes::File; }, 302, "refused scheme", ""},
      {"ftp address", "ftp://127.0.0.1/sheet.tsv", none, 0, "refused scheme", ""},
      {"file address without asking", "file:///etc/hostname", none, 0, "refused scheme", ""},
      {"address without a scheme", "127.0.0.1/hello", none, 0, "refused scheme", ""},
      {"https only refuses http", "/hello", [](WebOptions& o) { o.schemes = WebSchemes::Https; }, 0,
       "refused scheme", ""},
  };
  // One at a time: the test server's listen backlog is small enough that a burst of connects overflows it.
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    WebOptions o = Fast();
    c.tweak(o);
    const auto r = Await(client.Get(c.url.starts_with("/") ? server.Url(c.url) : c.url, o));
    EXPECT_EQ(r->status(), c.status);
    EXPECT_TRUE(r->error().starts_with(c.errorStart)) << r->error();
    EXPECT_EQ(r->succeeded(), c.errorStart.empty()) << r->error();
    EXPECT_EQ(r->text(), c.body);
  }
}

TEST_F(WebClientTest, ConnectionAndTlsFailuresAreNamed) {
  int closedPort = 0;
  {
    LocalServer gone([](LocalServer&) {});
    closedPort = gone.port();
  }
  LocalServer selfSigned(
      [](LocalServer& l) {
        l.http().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
          res.set_content("hi", "text/plain");
        });
      },
      LocalServer::Tls::SelfSigned);

  const auto refused = client.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/hello", Fast());
  const auto untrusted = client.Get(selfSigned.Url("/hello"), Fast());
  const auto plainAnswersTls =
      client.Get("https://127.0.0.1:" + std::to_string(server.port()) + "/hello", Fast());

  EXPECT_TRUE(Await(refused)->error().starts_with("connection failed")) << refused->error();
  EXPECT_TRUE(Await(untrusted)->error().starts_with("TLS failure")) << untrusted->error();
  EXPECT_TRUE(Await(plainAnswersTls)->error().starts_with("TLS failure")) << plainAnswersTls->error();
  EXPECT_TRUE(untrusted->text().empty());
}

TEST_F(WebClientTest, ReadsFilesOnlyWhenAsked) {
  const auto path = WriteFile("web_sheet.tsv", "a\tb\nc\td");
  WebOptions withFiles = Fast();
  withFiles.schemes = WebSchemes::Remote | WebSchemes::File;
  WebOptions smallFiles = withFiles;
  smallFiles.maxBodyBytes = 3;

  const auto read = client.Get("file://" + path.string(), withFiles);
  const auto tooBig = client.Get("file://" + path.string(), smallFiles);
  const auto missing = client.Get("file://" + path.string() + ".gone", withFiles);

  EXPECT_TRUE(Await(read)->succeeded()) << read->error();
  EXPECT_EQ(read->text(), "a\tb\nc\td");
  EXPECT_EQ(read->status(), 0);
  EXPECT_TRUE(Await(tooBig)->error().starts_with("too large")) << tooBig->error();
  EXPECT_TRUE(Await(missing)->error().starts_with("file not readable")) << missing->error();
}

// A window begins libcurl's set-up on a thread of its own and makes its first client while that may still run
// (each test is a process of its own, so here the set-up is the process's first).
TEST(WebClientAheadTest, AClientMadeWhileTheSetUpRunsAheadWaitsForItAndServes) {
  const auto path = std::filesystem::path(::testing::TempDir()) / "web_ahead.txt";
  std::ofstream(path, std::ios::binary) << "ahead";
  WebClient::InitLibraryAhead();
  WebClient client;
  WebOptions withFiles;
  withFiles.schemes = WebSchemes::File;
  const auto read = client.Get("file://" + path.string(), withFiles);
  ASSERT_TRUE(client.WaitForAll(5s));
  client.Pump();
  ASSERT_TRUE(read->isDone());
  EXPECT_TRUE(read->succeeded()) << read->error();
  EXPECT_EQ(read->text(), "ahead");
}

// Nothing is done and no callback runs except inside Pump, on the thread that pumps.
TEST_F(WebClientTest, CallbacksRunOnlyInsidePumpOnThePumpingThread) {
  std::thread::id callbackThread;
  int calls = 0;
  bool doneInCallback = false;
  const auto request = client.Get(server.Url("/hello"), Fast(), [&](WebRequest& r) {
    ++calls;
    callbackThread = std::this_thread::get_id();
    doneInCallback = r.isDone();
  });

  std::this_thread::sleep_for(300ms);  // ample for the transfer itself to finish
  EXPECT_FALSE(request->isDone());
  EXPECT_FALSE(request->succeeded());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client.pending(), 1);

  client.Pump();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_TRUE(doneInCallback);
  EXPECT_EQ(request->text(), "hello world");
  EXPECT_EQ(client.pending(), 0);

  client.Pump();
  EXPECT_EQ(calls, 1);
}

// A paced headless frame waits with this: it comes back once every request out has its result (so the
// next pump hands over what a whole frame's wait would have), and hands nothing over itself.
TEST_F(WebClientTest, WaitingForAllResultsReturnsWhenEveryOneIsReadyAndRunsNoCallback) {
  EXPECT_TRUE(client.WaitForAll(0ms)) << "nothing is out";
  int calls = 0;
  const auto hello = client.Get(server.Url("/hello"), Fast(), [&](WebRequest&) { ++calls; });
  const auto missing = client.Get(server.Url("/missing"), Fast());
  EXPECT_TRUE(client.WaitForAll(5s));
  EXPECT_FALSE(hello->isDone());
  EXPECT_EQ(calls, 0);
  client.Pump();
  EXPECT_TRUE(hello->isDone());
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(calls, 1);

  const auto slow = client.Get(server.Url("/slow"), Fast());
  const auto again = client.Get(server.Url("/hello"), Fast());
  EXPECT_FALSE(client.WaitForAll(50ms)) << "the server holds one of them";
  client.Cancel(slow);
  Await(slow);
  Await(again);
}

TEST_F(WebClientTest, SlowRequestHoldsUpNothingAndCanBeCancelled) {
  bool slowCalled = false;
  const auto slow = client.Get(server.Url("/slow"), Fast(), [&](WebRequest&) { slowCalled = true; });
  const auto fast = client.Get(server.Url("/hello"), Fast());

  EXPECT_TRUE(Await(fast)->succeeded());
  EXPECT_FALSE(slow->isDone());

  const auto before = std::chrono::steady_clock::now();
  client.Cancel(slow);
  Await(slow);
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_EQ(slow->error(), "cancelled");
  EXPECT_FALSE(slowCalled);
}

TEST_F(WebClientTest, ShutdownMarksPendingRequestsDoneWithoutCallbacks) {
  bool called = false;
  std::shared_ptr<WebRequest> slow;
  {
    WebClient local;
    slow = local.Get(server.Url("/slow"), Fast(), [&](WebRequest&) { called = true; });
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(slow->isDone());
  EXPECT_TRUE(slow->error().starts_with("cancelled")) << slow->error();
  EXPECT_FALSE(called);
}

TEST_F(WebClientTest, FailuresAreLoggedWithoutCredentials) {
  engine::LogCapture log;
  const int port = server.port();
  Await(client.Get("http://reader:hunter2@127.0.0.1:" + std::to_string(port) + "/missing", Fast()));

  EXPECT_TRUE(
      log.Contains("http://***@127.0.0.1:" + std::to_string(port) + "/missing failed: HTTP status 404",
                   engine::LogLevel::Warning));
  for (const engine::LogEntry& e : log.entries()) EXPECT_EQ(e.message.find("hunter2"), std::string::npos);
}

}  // namespace
}  // namespace enginetest
