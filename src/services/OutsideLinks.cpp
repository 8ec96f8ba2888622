/*
 * Reads each address from the configuration when asked for it and opens it through the device. An
 * address starts out empty, and Open refuses an empty one with a warning.
 */
#include "services/OutsideLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"

namespace freekick {
namespace {

std::string Link(std::string_view key) {
  std::string url;
  engine::Config::Section("links").Read(key, url);
  return url;
}

}  // namespace

std::string OutsideLinks::StorePage() {
  const std::string base = Link("storeAppDetails");
  // The identifier alone would get past Open's empty check, so no base must give no address.
  if (base.empty()) return {};
  return base + engine::Device::identifier();
}

std::string OutsideLinks::MoreGamesPage() {
  return Link("moreGames");
}

std::string OutsideLinks::PrivacyPage() {
  return Link("privacy");
}

bool OutsideLinks::Open(const std::string& url) {
  if (url.empty()) {
    engine::Log::Warning("OutsideLinks: no address configured");
    return false;
  }
  return engine::Device::OpenURL(url);
}

}  // namespace freekick
