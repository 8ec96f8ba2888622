#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The URL schemes a request may use. Anything whose address came from a remote sheet gets `Remote`;
// `File` is for the defaults that ship with the game and must be asked for explicitly.
enum class WebSchemes : unsigned {
  None = 0,
  Http = 1u << 0,
  Https = 1u << 1,
  File = 1u << 2,
  Remote = Http | Https,
};

constexpr WebSchemes operator|(WebSchemes a, WebSchemes b) {
  return static_cast<WebSchemes>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr WebSchemes operator&(WebSchemes a, WebSchemes b) {
  return static_cast<WebSchemes>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool Allows(WebSchemes set, WebSchemes scheme) {
  return (set & scheme) != WebSchemes::None;
}

// The scheme of `url` in lower case ("http", "ftp", ...), or nothing when the address has none.
std::optional<std::string> SchemeOf(std::string_view url);
// The single scheme named `name`, or None for a scheme this module never allows (ftp, gopher, ...).
WebSchemes SchemeNamed(std::string_view name);
// Comma-separated scheme names in libcurl's protocol-list syntax, e.g. "http,https".
std::string SchemeList(WebSchemes set);

}  // namespace engine
