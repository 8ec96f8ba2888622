/*
 * Answers questions about the host (network, language, platform) and hands web addresses to a
 * browser. Reachability and language each try an override first and fall back to the system, with
 * reachability consulting the configuration in between. OpenURL checks the address, raises the
 * event, then calls either the replaced opener or the system one. The overrides and the list of
 * started browser processes share one static record.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Config.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

// POSIX leaves this declaration to the program; it passes the game's own environment on to the
// browser.
extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kDefaultIdentifier = "com.freekick.game";
constexpr size_t kMaxUrlLength = 2048;

struct Overrides {
  std::optional<NetworkReachability> reachability;
  std::optional<SystemLanguage> language;
  std::function<bool(const std::string&)> opener;
  std::vector<pid_t> children;  // browsers started, reaped on later calls so none is left a zombie
};

Overrides& O() {
  static Overrides o;
  return o;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// above 0x7f would be where char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// substr stops at the end of a shorter string, which then simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Mobile data links as Linux phones and modems name them.
bool IsCarrierInterface(std::string_view name) {
  for (std::string_view prefix : {"rmnet", "wwan", "ccmni", "pdp", "ppp"}) {
    if (StartsWith(name, prefix)) return true;
  }
  return false;
}

// getifaddrs lists one entry per address, so an interface name can appear several times, with
// hasAddress true only on its IPv4 and IPv6 entries. On failure the list is empty, which
// ReachabilityOf turns into NotReachable.
std::vector<Device::Interface> SystemInterfaces() {
  std::vector<Device::Interface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::Warningf("Reachability: getifaddrs failed: {}", std::strerror(errno));
    return out;
  }
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    // ifa_addr may be null for an interface without an address.
    const int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
    out.push_back({a->ifa_name ? a->ifa_name : "", (a->ifa_flags & IFF_UP) != 0,
                   (a->ifa_flags & IFF_RUNNING) != 0, (a->ifa_flags & IFF_LOOPBACK) != 0,
                   family == AF_INET || family == AF_INET6});
  }
  freeifaddrs(list);
  return out;
}

// nullopt means the caller should look at the interfaces. An unknown word is logged and then
// handled like "auto".
std::optional<NetworkReachability> ConfiguredReachability() {
  std::string value = "auto";
  Config::Section("device").Read("reachability", value);
  if (value == "none") return NetworkReachability::NotReachable;
  if (value == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (value == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (value != "auto")
    Log::Warningf("config.json device.reachability \"{}\" is not none, carrier, lan or auto", value);
  return std::nullopt;
}

void ReapChildren() {
  auto& children = O().children;
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](pid_t pid) {
                                  int status = 0;
                                  // With WNOHANG, waitpid returns 0 while the child still runs, so
                                  // its pid stays in the list. A finished child returns its pid
                                  // and an error returns -1; both drop the entry.
                                  return waitpid(pid, &status, WNOHANG) != 0;
                                }),
                 children.end());
}

// True means the browser command was started, or that the run is headless; it does not wait to
// learn whether the page opened.
bool SystemOpen(const std::string& url) {
  if (Application::isHeadless()) {
    Log::Infof("OpenURL {} (headless: not opened)", url);
    return true;
  }
  ReapChildren();
  // argv needs writable char pointers, hence the local copies, which must live until the spawn
  // call returns.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    // posix_spawnp returns its error number instead of setting errno, so rc is what gets
    // described.
    Log::Warningf("OpenURL: cannot start xdg-open: {}", std::strerror(rc));
    return false;
  }
  O().children.push_back(pid);
  return true;
}

struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};

// Several codes may share a language: "iw" and "in" are the older codes for Hebrew and Indonesian.
// Chinese is not listed because LanguageFromLocale settles it by region before searching here.
constexpr LanguageCode kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

NetworkReachability Device::ReachabilityOf(const std::vector<Interface>& interfaces) {
  bool carrier = false;
  for (const Interface& i : interfaces) {
    if (!i.up || !i.running || i.loopback || !i.hasAddress) continue;
    // The first usable interface that is not a carrier link decides at once, so rmnet0 together
    // with wlan0 gives the local network in either order. Carrier is answered only after the whole
    // list has been seen.
    if (!IsCarrierInterface(i.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

NetworkReachability Device::internetReachability() {
  if (O().reachability) return *O().reachability;
  if (auto configured = ConfiguredReachability()) return *configured;
  return ReachabilityOf(SystemInterfaces());
}

void Device::OverrideReachability(std::optional<NetworkReachability> value) {
  O().reachability = value;
}

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
  // Without a separator, end is npos and the whole string is the code.
  const size_t end = locale.find_first_of("_.@-");
  const std::string code = Lower(locale.substr(0, end));
  if (code == "zh") {
    // For "zh_TW.UTF-8" the code has 2 characters, so the region is the 2 characters from offset
    // 3: "tw". For a bare "zh" the min keeps the offset at 2, inside what substr accepts, and the
    // region is empty, giving plain Chinese.
    const std::string region = Lower(locale.substr(std::min(locale.size(), code.size() + 1), 2));
    if (region == "tw" || region == "hk" || region == "mo") return SystemLanguage::ChineseTraditional;
    if (region == "cn" || region == "sg") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  for (const LanguageCode& l : kLanguages) {
    if (l.code == code) return l.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage Device::systemLanguage() {
  if (O().language) return *O().language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first non-empty one settles the answer even when it
    // maps to Unknown: LC_ALL=C hides a LANG of "es_ES".
    if (value && *value) return LanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

void Device::OverrideLanguage(std::optional<SystemLanguage> value) {
  O().language = value;
}

bool Device::IsOpenableUrl(std::string_view url) {
  // An address of exactly 2048 bytes still passes.
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  const std::string lower = Lower(url.substr(0, 8));
  const size_t rest = StartsWith(lower, "https://") ? 8 : StartsWith(lower, "http://") ? 7 : 0;
  // rest is the length of the scheme: 0 means neither prefix matched, and a value equal to the
  // size means nothing follows it.
  if (rest == 0 || rest == url.size()) return false;
  // Control characters and spaces have no place in an address and could confuse the browser's parsing.
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

bool Device::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warningf("OpenURL refused \"{}\": only http and https addresses are opened", url);
    return false;
  }
  const std::string address(url);
  // Listeners run first and hear of the address even if the opener then fails. They and the opener
  // receive the same owned copy, since the view need not be null-terminated.
  OnOpenUrl().Raise(address);
  return O().opener ? O().opener(address) : SystemOpen(address);
}

Event<const std::string&>& Device::OnOpenUrl() {
  static Event<const std::string&> event;
  return event;
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  // An empty function tests false in OpenURL, which then falls back to SystemOpen.
  O().opener = std::move(opener);
}

std::string Device::identifier() {
  return Config::GetString("identifier", kDefaultIdentifier);
}

// Chosen at compile time. The iPhone test must come before the plain Apple one, as __APPLE__ is
// defined for both; whatever matches no branch reports "Linux".
std::string Device::platform() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return "iOS";
#elif defined(__APPLE__)
  return "macOS";
#else
  return "Linux";
#endif
}

}  // namespace engine
