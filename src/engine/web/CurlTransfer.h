#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/web/WebRequest.h"

namespace engine {

// One libcurl easy handle set up from a request's options, with the body collected under its cap.
// Lives on the web worker thread only.
class CurlTransfer {
 public:
  explicit CurlTransfer(std::shared_ptr<WebRequest> request);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* handle() const { return handle_; }
  const std::shared_ptr<WebRequest>& request() const { return request_; }
  static CurlTransfer* Of(CURL* handle);

  // The outcome of a transfer libcurl reported done with `code`, including the decoded picture of an
  // image request.
  WebResult Finish(CURLcode code);

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  std::string Describe(CURLcode code) const;
  void DecodeImage(WebResult& result) const;

  std::shared_ptr<WebRequest> request_;
  CURL* handle_ = nullptr;
  std::string body_;
  bool bodyTooLarge_ = false;
  std::string protocols_;
  std::string redirectProtocols_;
  char curlError_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
