#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/web/WebRequest.h"

namespace engine {

// Runs HTTP(S) and file GETs in the background and hands them back on the thread that calls Pump, once
// per frame. A request is never done, and no callback runs, between two pumps: game code sees results
// only at a known point of the frame.
class WebClient {
 public:
  WebClient();
  // Begins libcurl's one-time set-up (its TLS library's with it: a few milliseconds) on a thread of
  // its own; the first client waits only for what is left of it. A window calls it as it opens;
  // elsewhere the first client does the set-up itself. FinishLibraryAhead joins that thread: call it
  // once the game is over (it is also joined at exit).
  static void InitLibraryAhead();
  static void FinishLibraryAhead();
  // Stops every transfer still running. Requests not yet pumped are marked done without their callback,
  // since the objects those callbacks point at may already be gone.
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Starts a GET of `url`; the body comes back as text and bytes.
  std::shared_ptr<WebRequest> Get(std::string url, WebOptions options = {}, WebRequest::Callback onDone = {});
  // Starts a GET of `url` whose body is decoded into RGBA pixels on the worker thread.
  std::shared_ptr<WebRequest> GetImage(std::string url, WebOptions options = {},
                                       WebRequest::Callback onDone = {});
  // Aborts the transfer; the request becomes done (error "cancelled" unless it had already finished) at
  // a later pump, and its callback never runs.
  void Cancel(const std::shared_ptr<WebRequest>& request);

  // Marks the requests that finished since the last pump done and runs their callbacks, in the order
  // they finished.
  void Pump();
  // Blocks until every pending request has its result ready for the next pump, or `longest` has
  // passed; true when all have. Runs no callback.
  bool WaitForAll(std::chrono::microseconds longest);
  // Requests started and not yet marked done.
  int pending() const { return pending_; }

 private:
  std::shared_ptr<WebRequest> Start(std::string url, WebRequest::Kind kind, WebOptions options,
                                    WebRequest::Callback onDone);

  struct Worker;
  std::unique_ptr<Worker> worker_;
  int pending_ = 0;
};

}  // namespace engine
