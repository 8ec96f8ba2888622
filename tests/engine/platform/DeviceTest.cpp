/*
 * Checks what the game learns about the machine it runs on: language, network reachability and
 * identifier, and which links it agrees to open. The pure rules, from locale string to language
 * and from interface list to reachability, are tested with tables. The functions that consult the
 * environment, the configuration or an override are tested by changing those sources. As these are
 * shared by the whole process, the fixture clears the locale before each test and puts things back
 * afterwards.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

// Restores the locale variables and the device overrides a test changed.
class DeviceTest : public ::testing::Test {
 protected:
  // Clearing the variables keeps the locale of the machine running the tests out of the results.
  // Each value is copied into a string first, since the pointer from getenv may not outlive a
  // change to the environment.
  void SetUp() override {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      // An empty optional means the variable was not set, which differs from being set to an empty
      // string; TearDown needs this to choose between setenv and unsetenv.
      saved_.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(v);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    Device::OverrideLanguage(std::nullopt);
    Device::OverrideReachability(std::nullopt);
    // The opener a test installs may capture its local variables by reference, so it must not stay
    // in place once the test is over.
    Device::SetUrlOpener({});
    Config::Reload();
  }
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Letter case, encoding and modifier do not affect the result, and the region matters only for
// Chinese here: TW gives Traditional, CN Simplified and no region the general value. Locales that
// name no known language give Unknown.
TEST_F(DeviceTest, LanguageFromLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  const Case cases[] = {
      {"es_ES.UTF-8", SystemLanguage::Spanish},
      {"es_MX", SystemLanguage::Spanish},
      {"ca_ES.UTF-8@valencia", SystemLanguage::Catalan},
      {"ca", SystemLanguage::Catalan},
      {"en_GB.UTF-8", SystemLanguage::English},
      {"EN_us", SystemLanguage::English},
      {"pt_BR", SystemLanguage::Portuguese},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::Chinese},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
  }
}

// Each step adds a stronger source without removing the weaker ones, so every change of result
// proves precedence: LANG, then LC_MESSAGES, then LC_ALL, then the override.
TEST_F(DeviceTest, SystemLanguageFollowsTheMessagesLocale) {
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Unknown);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English);
  setenv("LC_MESSAGES", "ca_ES.UTF-8", 1);
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Catalan);
  setenv("LC_ALL", "es_ES.UTF-8", 1);
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Spanish);
  Device::OverrideLanguage(SystemLanguage::French);
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::French);
}

TEST_F(DeviceTest, OnlyWebAddressesReachTheOpener) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const char* accepted[] = {"https://play.example.com/store/apps/details?id=com.freekick.game",
                            "HTTP://example.com/privacy"};
  // Among these are other schemes, an address with no host, one with no scheme, and web addresses
  // containing a space or shell characters and a newline.
  const char* refused[] = {
      "file:///etc/passwd", "javascript:alert(1)", "market://details?id=x",     "https://",
      "example.com",        "https://a.com/ b",    "https://a.com/$(reboot)\n", "",
      "ftp://example.com"};
  for (const char* url : accepted) EXPECT_TRUE(Device::OpenURL(url)) << url;
  // Capturing starts after the accepted links, so the count below covers the refused ones alone:
  // nine links, nine messages.
  LogCapture log;
  for (const char* url : refused) EXPECT_FALSE(Device::OpenURL(url)) << url;
  // Both links arrive in order and unchanged, the upper-case scheme included, and none of the
  // refused ones got through.
  EXPECT_EQ(opened, (std::vector<std::string>{accepted[0], accepted[1]}));
  EXPECT_EQ(log.Count("OpenURL refused"), std::size(refused));
}

// In these cases eth0 does not count when its second or fourth flag is false, and lo, the one
// entry with the third flag set, never counts. Of the interfaces that do, wlan0 means a local
// network and rmnet0 a carrier; with both up the local network wins, even though rmnet0 is listed
// first.
TEST_F(DeviceTest, ReachabilityRule) {
  using I = Device::Interface;
  struct Case {
    std::vector<I> interfaces;
    NetworkReachability expected;
  };
  const Case cases[] = {
      {{}, NetworkReachability::NotReachable},
      {{{"lo", true, true, true, true}}, NetworkReachability::NotReachable},
      {{{"lo", true, true, true, true}, {"eth0", true, false, false, true}},
       NetworkReachability::NotReachable},
      {{{"eth0", true, true, false, false}}, NetworkReachability::NotReachable},
      {{{"lo", true, true, true, true}, {"wlan0", true, true, false, true}},
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {{{"rmnet0", true, true, false, true}}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {{{"rmnet0", true, true, false, true}, {"wlan0", true, true, false, true}},
       NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Device::ReachabilityOf(cases[i].interfaces), cases[i].expected) << "case " << i;
  }
}

TEST_F(DeviceTest, ReachabilityOverriddenByConfigAndTests) {
  Config::Override({{"device", {{"reachability", "none"}}}});
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
  Config::Override({{"device", {{"reachability", "lan"}}}});
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  // The configuration still says "lan" at this point, so the carrier result shows that the direct
  // override ranks above it.
  Device::OverrideReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(DeviceTest, IdentifierFromConfig) {
  Config::Override({{"identifier", "com.example.kick"}});
  EXPECT_EQ(Device::identifier(), "com.example.kick");
  // A null takes the configured identifier away, so the built-in one is returned along with a
  // warning.
  Config::Override({{"identifier", nullptr}});
  LogCapture log;
  EXPECT_EQ(Device::identifier(), "com.freekick.game");
  EXPECT_TRUE(log.Contains("identifier", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
