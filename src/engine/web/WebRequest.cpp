/*
 * Stores a request's inputs and views its body as bytes without a copy; the view is good only
 * while the request lives.
 */
#include "engine/web/WebRequest.h"

#include <utility>

namespace engine {

WebRequest::WebRequest(std::string url, Kind kind, WebOptions options, Callback onDone)
    : url_(std::move(url)), kind_(kind), options_(std::move(options)), onDone_(std::move(onDone)) {}

std::span<const std::uint8_t> WebRequest::bytes() const {
  return {reinterpret_cast<const std::uint8_t*>(result_.body.data()), result_.body.size()};
}

}  // namespace engine
