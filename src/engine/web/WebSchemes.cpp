/*
 * Reads the scheme off an address, maps a scheme name to its flag and writes a set of flags as a
 * list. SchemeNamed compares case exactly, so it relies on the lower case SchemeOf returns.
 */
#include "engine/web/WebSchemes.h"

#include <cctype>

namespace engine {

std::optional<std::string> SchemeOf(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    const auto u = static_cast<unsigned char>(c);
    // In "host/a:b" the slash ends the search with nothing, but "localhost:80" yields "localhost",
    // which SchemeNamed turns into None.
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return std::nullopt;
    scheme += static_cast<char>(std::tolower(u));
  }
  // The colon is past position 0, so scheme[0] exists here.
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return std::nullopt;
  return scheme;
}

WebSchemes SchemeNamed(std::string_view name) {
  if (name == "http") return WebSchemes::Http;
  if (name == "https") return WebSchemes::Https;
  if (name == "file") return WebSchemes::File;
  return WebSchemes::None;
}

std::string SchemeList(WebSchemes set) {
  std::string list;
  const auto add = [&](WebSchemes s, const char* name) {
    if (!Allows(set, s)) return;
    if (!list.empty()) list += ',';
    list += name;
  };
  add(WebSchemes::Http, "http");
  add(WebSchemes::Https, "https");
  add(WebSchemes::File, "file");
  return list;
}

}  // namespace engine
