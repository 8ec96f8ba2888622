/*
 * Stands in for the two advertising SDKs, so that tests decide what is ready and see what was
 * requested. Both classes append a short text to calls for the requests they record, and the tests
 * compare that list or its last entry. Readiness is plain public state that no request changes:
 * after Load, IsLoaded still answers what the test set. Outcomes are left to the test too, which
 * raises events on FakeAds or runs the callback kept by FakeVideo.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/VideoNetworkSdk.h"

namespace freekick {

// An advertising SDK whose readiness the test sets and whose calls it reads.
class FakeAds : public engine::sdk::AdsSdk {
 public:
  bool interstitialReady = false;
  bool rewardedReady = false;
  bool bannerVisible = false;
  std::vector<std::string> calls;

  void Load(engine::sdk::AdKind kind) override { calls.push_back(std::string("load ") + Name(kind)); }
  // A banner counts as loaded at any time; the other two kinds follow their flags.
  bool IsLoaded(engine::sdk::AdKind kind) const override {
    return kind == engine::sdk::AdKind::Interstitial ? interstitialReady
           : kind == engine::sdk::AdKind::Rewarded   ? rewardedReady
                                                     : true;
  }
  // Succeeds even when the kind is not marked ready, so a caller that skips IsLoaded shows up in
  // calls.
  bool Show(engine::sdk::AdKind kind) override {
    calls.push_back(std::string("show ") + Name(kind));
    return true;
  }
  void ShowBanner(engine::sdk::BannerPosition, engine::sdk::BannerSize) override {
    calls.push_back("show banner");
    bannerVisible = true;
  }
  void HideBanner() override {
    calls.push_back("hide banner");
    bannerVisible = false;
  }
  // Leaves no entry in calls, unlike HideBanner.
  void DestroyBanner() override { bannerVisible = false; }
  bool isBannerVisible() const override { return bannerVisible; }

  static const char* Name(engine::sdk::AdKind kind) {
    return kind == engine::sdk::AdKind::Interstitial ? "interstitial"
           : kind == engine::sdk::AdKind::Rewarded   ? "rewarded"
                                                     : "banner";
  }
};

// The second video network, with readiness per placement and the last show's answer held back until
// the test gives it.
class FakeVideo : public engine::sdk::VideoNetworkSdk {
 public:
  bool defaultReady = false;
  bool rewardedReady = false;
  bool initialized = false;
  std::vector<std::string> calls;
  std::function<void(engine::sdk::ShowResult)> answer;

  void Initialize(std::string_view, bool testMode) override {
    calls.push_back(testMode ? "initialize test" : "initialize");
    initialized = true;
  }
  bool isInitialized() const override { return initialized; }
  bool IsReady(std::string_view placement) const override {
    // An empty placement means the default one. A name other than "rewardedVideo" is never ready.
    return placement.empty() ? defaultReady : placement == "rewardedVideo" && rewardedReady;
  }
  void Show(std::string_view placement, std::function<void(engine::sdk::ShowResult)> callback) override {
    calls.push_back("show " + std::string(placement.empty() ? "default" : placement));
    // Replaces the callback of an earlier show, so a test has to answer one video before starting
    // the next if both answers matter.
    answer = std::move(callback);
  }
};

}  // namespace freekick
