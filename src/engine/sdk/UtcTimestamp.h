#pragma once

#include <string>

namespace engine::sdk {

// The wall-clock time now as "2026-01-31T18:04:05Z", for the local SDKs' records.
std::string UtcTimestamp();

}  // namespace engine::sdk
