#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/web/CurlTransfer.h"

namespace engine {
namespace {

using RequestList = std::vector<std::shared_ptr<WebRequest>>;

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A password in "scheme://user:pass@host/" must not reach the log.
std::string ForLog(const std::string& url) {
  const size_t start = url.find("://");
  if (start == std::string::npos) return url;
  const size_t hostEnd = url.find_first_of("/?#", start + 3);
  const size_t at = url.rfind('@', hostEnd);
  if (at == std::string::npos || at < start + 3) return url;
  return url.substr(0, start + 3) + "***" + url.substr(at);
}

std::string RefusedSchemeError(const std::string& url, WebSchemes allowed) {
  const std::optional<std::string> scheme = SchemeOf(url);
  if (!scheme) return "refused scheme: the address has none";
  if (Allows(allowed, SchemeNamed(*scheme))) return {};
  return "refused scheme: \"" + *scheme + "\" (allowed: " + SchemeList(allowed) + ")";
}

}  // namespace

// One worker thread drives every transfer through a single curl multi handle: any number of downloads
// run side by side without a thread each, libcurl enforces the time-outs itself, and a new request or a
// cancel wakes the thread at once through curl_multi_wakeup.
struct WebClient::Worker {
  std::mutex mutex;
  RequestList incoming;  // started on the main thread, not yet handed to libcurl
  RequestList finished;  // results ready for the next pump
  std::condition_variable delivered;  // signalled whenever `finished` grows
  bool stopping = false;
  CURLM* multi = curl_multi_init();
  std::thread thread;

  Worker() : thread([this] { Run(); }) {}
  ~Worker() { curl_multi_cleanup(multi); }

  // Returns once the thread has delivered every request it held.
  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
  }

  void Post(std::shared_ptr<WebRequest> request) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(request));
    }
    curl_multi_wakeup(multi);
  }

  void Deliver(const std::shared_ptr<WebRequest>& request, WebResult result) {
    request->result_ = std::move(result);
    {
      std::lock_guard lock(mutex);
      finished.push_back(request);
    }
    delivered.notify_all();
  }

  void Run() {
    std::vector<std::unique_ptr<CurlTransfer>> active;
    for (;;) {
      RequestList fresh;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        fresh.swap(incoming);
      }
      for (auto& request : fresh) {
        active.push_back(std::make_unique<CurlTransfer>(std::move(request)));
        curl_multi_add_handle(multi, active.back()->handle());
      }
      DropCancelled(active);
      int running = 0;
      curl_multi_perform(multi, &running);
      CollectDone(active);
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    Abandon(active, "cancelled: the web client shut down");
  }

  void DropCancelled(std::vector<std::unique_ptr<CurlTransfer>>& active) {
    std::erase_if(active, [&](const std::unique_ptr<CurlTransfer>& t) {
      if (!t->request()->isCancelled()) return false;
      curl_multi_remove_handle(multi, t->handle());
      Deliver(t->request(), WebResult::Failed("cancelled"));
      return true;
    });
  }

  void CollectDone(std::vector<std::unique_ptr<CurlTransfer>>& active) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CurlTransfer* transfer = CurlTransfer::Of(message->easy_handle);
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, transfer->handle());
      Deliver(transfer->request(), transfer->Finish(code));
      std::erase_if(active, [&](const std::unique_ptr<CurlTransfer>& t) { return t.get() == transfer; });
    }
  }

  void Abandon(std::vector<std::unique_ptr<CurlTransfer>>& active, const std::string& why) {
    for (auto& t : active) {
      curl_multi_remove_handle(multi, t->handle());
      Deliver(t->request(), WebResult::Failed(why));
    }
    active.clear();
    RequestList unstarted;
    {
      std::lock_guard lock(mutex);
      unstarted.swap(incoming);
    }
    for (auto& request : unstarted) Deliver(request, WebResult::Failed(why));
  }
};

namespace {
// The TLS library keeps state for each thread that used it, freed as that thread ends; the set-up runs
// on a thread that ends with it, not on a worker that lives until after the library's own clean-up at
// exit, which would leave that state behind.
struct AheadThread {
  std::thread thread;
  void Join() {
    if (thread.joinable()) thread.join();
  }
  ~AheadThread() { Join(); }
};
AheadThread g_ahead;
}  // namespace

void WebClient::InitLibraryAhead() {
  if (!g_ahead.thread.joinable()) g_ahead.thread = std::thread([] { InitCurlOnce(); });
}

void WebClient::FinishLibraryAhead() {
  g_ahead.Join();
}

WebClient::WebClient() {
  // Returns once a set-up begun ahead has finished.
  InitCurlOnce();
  worker_ = std::make_unique<Worker>();
}

WebClient::~WebClient() {
  worker_->Stop();
  for (auto& request : worker_->finished) request->done_.store(true, std::memory_order_release);
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url, WebOptions options, WebRequest::Callback onDone) {
  return Start(std::move(url), WebRequest::Kind::Text, std::move(options), std::move(onDone));
}

std::shared_ptr<WebRequest> WebClient::GetImage(std::string url, WebOptions options,
                                                WebRequest::Callback onDone) {
  return Start(std::move(url), WebRequest::Kind::Image, std::move(options), std::move(onDone));
}

std::shared_ptr<WebRequest> WebClient::Start(std::string url, WebRequest::Kind kind, WebOptions options,
                                             WebRequest::Callback onDone) {
  std::shared_ptr<WebRequest> request(
      new WebRequest(std::move(url), kind, std::move(options), std::move(onDone)));
  ++pending_;
  Log::Debugf("Web: GET {}", ForLog(request->url()));
  std::string refused = RefusedSchemeError(request->url(), request->options().schemes);
  if (refused.empty()) {
    worker_->Post(request);
    return request;
  }
  // Refused before any network work, but still answered at a pump like every other outcome.
  worker_->Deliver(request, WebResult::Failed(std::move(refused)));
  return request;
}

void WebClient::Cancel(const std::shared_ptr<WebRequest>& request) {
  if (!request || request->isDone()) return;
  request->cancelled_.store(true, std::memory_order_release);
  curl_multi_wakeup(worker_->multi);
}

bool WebClient::WaitForAll(std::chrono::microseconds longest) {
  std::unique_lock lock(worker_->mutex);
  const size_t started = static_cast<size_t>(pending_);
  return worker_->delivered.wait_for(lock, longest, [&] { return worker_->finished.size() >= started; });
}

void WebClient::Pump() {
  RequestList ready;
  {
    std::lock_guard lock(worker_->mutex);
    ready.swap(worker_->finished);
  }
  for (auto& request : ready) {
    --pending_;
    request->done_.store(true, std::memory_order_release);
    const WebResult& result = request->result_;
    if (result.error.empty()) {
      Log::Debugf("Web: GET {} done ({}, {} bytes)", ForLog(request->url()), result.status,
                  result.body.size());
    } else {
      Log::Warningf("Web: GET {} failed: {}", ForLog(request->url()), result.error);
    }
    WebRequest::Callback onDone = std::move(request->onDone_);
    if (onDone && !request->isCancelled()) onDone(*request);
  }
}

}  // namespace engine
