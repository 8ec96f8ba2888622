#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class SystemLanguage {
  English,
  Spanish,
  Catalan,
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown
};

// What the game asks of the device it runs on.
class Device {
 public:
  // An override (tests) wins; then config.json "device": {"reachability": "none" | "carrier" | "lan"};
  // otherwise a network interface other than loopback that is up, running and has an address.
  static NetworkReachability internetReachability();
  static void OverrideReachability(std::optional<NetworkReachability> value);

  // From the locale of messages: LC_ALL, else LC_MESSAGES, else LANG ("ca_ES.UTF-8" is Catalan).
  static SystemLanguage systemLanguage();
  static void OverrideLanguage(std::optional<SystemLanguage> value);
  // "es_ES.UTF-8", "pt_BR", "zh_TW" ...; "C", "POSIX" and unknown codes are Unknown.
  static SystemLanguage LanguageFromLocale(std::string_view locale);

  // Opens an http or https address in the system browser: xdg-open is started directly (no shell)
  // with the address as its one argument. Anything else is refused with a log line. Headless runs
  // only log the address.
  static bool OpenURL(std::string_view url);
  // Raised with every address OpenURL accepts, before it is opened (headless runs report it here).
  static Event<const std::string&>& OnOpenUrl();
  // Replaces the opener (a test double records the calls); an empty function restores the system one.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
  static bool IsOpenableUrl(std::string_view url);

  // The app's package identifier, config.json "identifier".
  static std::string identifier();
  static std::string platform();

  // One network interface as getifaddrs reports it, for the reachability rule.
  struct Interface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;
  };
  static NetworkReachability ReachabilityOf(const std::vector<Interface>& interfaces);
};

}  // namespace engine
