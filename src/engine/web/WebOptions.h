#pragma once

#include <chrono>
#include <cstddef>

#include "engine/web/ImageDecoder.h"
#include "engine/web/WebSchemes.h"

namespace engine {

// Per-request limits. The defaults suit a sheet or an advert picture from the internet; TLS peer and
// host verification is always on and has no switch.
struct WebOptions {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  // Bodies past this are refused, whether the server announces the length or just keeps sending.
  std::size_t maxBodyBytes = 8u << 20;
  int maxRedirects = 5;
  // Checked for the address itself and for every redirect target. A redirect never leads to a local
  // file, even when `File` is allowed for the address.
  WebSchemes schemes = WebSchemes::Remote;
  ImageLimits image;  // only for image requests
};

}  // namespace engine
