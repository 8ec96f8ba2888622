/*
 * Runs one web request on a libcurl easy handle and turns the outcome into a WebResult. The
 * constructor sets the handle up from the request's options, OnBody collects the body while the
 * transfer runs, and Finish maps the final curl code to status, body, error and, for image
 * requests, a decoded picture. Finish moves the body out, so a second call would not find it
 * again.
 */
#include "engine/web/CurlTransfer.h"

#include <spdlog/fmt/fmt.h>

#include <utility>

#include "engine/web/ImageDecoder.h"

namespace engine {
namespace {

bool IsTlsFailure(CURLcode code) {
  switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
      return true;
    default:
      return false;
  }
}

}  // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<WebRequest> request)
    : request_(std::move(request)), handle_(curl_easy_init()) {
  const WebOptions& o = request_->options();
  protocols_ = SchemeList(o.schemes);
  // Redirects get a set no wider than the first URL's: schemes that are both allowed and remote.
  redirectProtocols_ = SchemeList(o.schemes & WebSchemes::Remote);

  curl_easy_setopt(handle_, CURLOPT_URL, request_->url().c_str());
  // Of reads this pointer back, and the handle also keeps pointers to the error buffer and the
  // write target, so the object must stay at one address while the handle is in use.
  curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, curlError_);
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_USERAGENT, "freekick");
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, protocols_.c_str());
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeout.count()));
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeout.count()));
  curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate names the host; the peer check alone would accept a valid
  // certificate issued for another one.
  curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  // Without a redirect scheme curl does not follow, so a 302 ends the transfer and Finish reports
  // it as an HTTP status error.
  if (!redirectProtocols_.empty()) {
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects));
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols_.c_str());
  }
}

CurlTransfer::~CurlTransfer() {
  curl_easy_cleanup(handle_);
}

CurlTransfer* CurlTransfer::Of(CURL* handle) {
  char* self = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
  return reinterpret_cast<CurlTransfer*>(self);
}

// libcurl 7.88 checks the cap only against an announced Content-Length; a chunked or unannounced body
// is capped here.
size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<CurlTransfer*>(self);
  const size_t length = size * count;
  // With a cap of 100 and 90 bytes held, 10 more are kept and 11 abort.
  if (t->body_.size() + length > t->request_->options().maxBodyBytes) {
    t->bodyTooLarge_ = true;
    return 0;  // anything short of `length` aborts the transfer
  }
  t->body_.append(data, length);
  return length;
}

WebResult CurlTransfer::Finish(CURLcode code) {
  WebResult result;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &result.status);
  if (code != CURLE_OK) {
    result.error = Describe(code);
    // A body over the cap is dropped; after other failures the part received stays in the result
    // beside the error.
    if (bodyTooLarge_) return result;
  }
  result.body = std::move(body_);
  if (code != CURLE_OK) return result;
  // Status 0 means no response code was received, as with a file URL, and is no error here.
  if (result.status != 0 && (result.status < 200 || result.status > 299)) {
    result.error = fmt::format("HTTP status {}", result.status);
    return result;
  }
  if (request_->kind() == WebRequest::Kind::Image) DecodeImage(result);
  return result;
}

std::string CurlTransfer::Describe(CURLcode code) const {
  const WebOptions& o = request_->options();
  const std::string detail = curlError_[0] ? curlError_ : curl_easy_strerror(code);
  // Tested before the code, since a stop from OnBody comes back as curl's write error and would
  // read as a plain failed transfer.
  if (bodyTooLarge_) return fmt::format("too large: the body passed the cap of {} bytes", o.maxBodyBytes);
  switch (code) {
    case CURLE_FILESIZE_EXCEEDED:
      return fmt::format("too large: the announced length passes the cap of {} bytes", o.maxBodyBytes);
    case CURLE_OPERATION_TIMEDOUT:
      return fmt::format("time-out: {}", detail);
    case CURLE_TOO_MANY_REDIRECTS:
      return fmt::format("too many redirects: more than {} redirects", o.maxRedirects);
    case CURLE_UNSUPPORTED_PROTOCOL:
      return fmt::format("refused scheme: {} (allowed: {}; redirects: {})", detail, protocols_,
                         redirectProtocols_.empty() ? "none" : redirectProtocols_);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return fmt::format("connection failed: {}", detail);
    case CURLE_FILE_COULDNT_READ_FILE:
      return fmt::format("file not readable: {}", detail);
    default:
      break;
  }
  if (IsTlsFailure(code)) return fmt::format("TLS failure: {}", detail);
  return fmt::format("transfer failed: {}", detail);
}

void CurlTransfer::DecodeImage(WebResult& result) const {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(result.body.data());
  ImageDecodeResult decoded = ImageDecoder::Decode({bytes, result.body.size()}, request_->options().image);
  result.image = std::move(decoded.image);
  // The encoded bytes stay in the body next to the image, and the error is whatever the decoder
  // reported.
  result.error = std::move(decoded.error);
}

}  // namespace engine
