/*
 * Turns configured addresses into ones the web client can fetch and sets the limits for each
 * fetch. Resolve maps an address with the assets prefix to a file address under the assets root.
 * SheetOptions and ImageOptions expect that resolved form, because the file scheme is allowed only
 * where IsShippedFile finds the path inside that root.
 */
#include "ads/SheetAddress.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/platform/Assets.h"
#include "engine/web/WebSchemes.h"

namespace freekick {
namespace {

constexpr std::string_view kFileScheme = "file://";

engine::WebOptions Limited(std::string_view address, std::size_t maxBytes) {
  engine::WebOptions options;
  // Wall-clock backstops; the boot gives up on a sheet sooner, counting frame time.
  options.connectTimeout = std::chrono::milliseconds(4'000);
  options.totalTimeout = std::chrono::milliseconds(8'000);
  options.maxBodyBytes = maxBytes;
  options.maxRedirects = 3;
  options.schemes = SheetAddress::IsShippedFile(address)
                        ? engine::WebSchemes::Remote | engine::WebSchemes::File
                        : engine::WebSchemes::Remote;
  return options;
}

// Resolves links and dot segments even when the end of the path does not exist; a failure gives an
// empty path, which IsShippedFile refuses.
std::filesystem::path Canonical(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? std::filesystem::path() : canonical;
}

}  // namespace

std::string SheetAddress::Resolve(std::string_view address) {
  if (!address.starts_with(kAssetsPrefix)) return std::string(address);
  std::error_code error;
  std::filesystem::path root = std::filesystem::absolute(engine::Assets::root(), error).lexically_normal();
  std::string rootText = root.generic_string();
  // The join below adds its own slash, so one already at the end would be doubled.
  if (!rootText.empty() && rootText.back() == '/') rootText.pop_back();
  return std::string(kFileScheme) + rootText + "/" + std::string(address.substr(kAssetsPrefix.size()));
}

bool SheetAddress::IsRemote(std::string_view address) {
  const auto scheme = engine::SchemeOf(address);
  return scheme && (*scheme == "http" || *scheme == "https");
}

bool SheetAddress::IsShippedFile(std::string_view address) {
  if (!address.starts_with(kFileScheme)) return false;
  const std::string_view path = address.substr(kFileScheme.size());
  // The transfer would decode escapes and drop a query or fragment: such addresses are never ours.
  if (!path.starts_with('/') || path.find_first_of("%?#\\") != std::string_view::npos) return false;
  const std::filesystem::path file = Canonical(std::filesystem::path(path));
  const std::filesystem::path root = Canonical(std::filesystem::absolute(engine::Assets::root()));
  if (file.empty() || root.empty()) return false;
  // Compares whole path parts, so a root /game/assets does not match /game/assets2/x, as a text
  // prefix would. The second test refuses the root itself.
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return rootEnd == root.end() && fileAt != file.end();
}

engine::WebOptions SheetAddress::SheetOptions(std::string_view address) {
  return Limited(address, 1u << 20);
}

engine::WebOptions SheetAddress::ImageOptions(std::string_view address) {
  engine::WebOptions options = Limited(address, 4u << 20);
  // The byte limit covers the file as transferred; these bound the unpacked picture, at 4 bytes a
  // pixel no more than 16 MiB.
  options.image.maxWidth = 2048;
  options.image.maxHeight = 2048;
  return options;
}

}  // namespace freekick
