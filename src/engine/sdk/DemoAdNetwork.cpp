/*
 * Simulates an advert network with timers and a seeded dice. Load marks a kind as loading and
 * schedules LoadFinished, which rolls for a fill and raises the matching event. Show hands a
 * loaded kind to AdScreen, and Ended reports the outcome and may load again. Banners skip
 * AdScreen: they only keep a wanted and a visible flag.
 */
#include "engine/sdk/DemoAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/RealTimeScheduler.h"

namespace engine::sdk {
namespace {
const char* KindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
  }
  return "";
}
}  // namespace

DemoAdNetwork::Settings DemoAdNetwork::SettingsFromConfig() {
  Settings s;
  RecordReader ads = Config::Section("sdk").Child("ads");
  ads.Read("network", s.network);
  ads.Read("reloadAfterShow", s.reloadAfterShow);
  int seed = static_cast<int>(s.seed);
  if (ads.Read("seed", seed)) s.seed = static_cast<unsigned>(seed);
  // The inner Read lays the shared values over the kind's defaults, the outer one lays the kind's
  // own on top: with a shared loadDelay of 2 and a banner loadDelay of 3, the banner waits 3 and
  // the other kinds 2.
  s.banner = AdUnitSettings::Read(ads.Child("banner"), AdUnitSettings::Read(ads, s.banner));
  s.interstitial = AdUnitSettings::Read(ads.Child("interstitial"), AdUnitSettings::Read(ads, s.interstitial));
  s.rewarded = AdUnitSettings::Read(ads.Child("rewarded"), AdUnitSettings::Read(ads, s.rewarded));
  // Set after both reads, so a "reward" key in the config cannot turn it off.
  s.rewarded.rewarded = true;
  return s;
}

DemoAdNetwork::DemoAdNetwork(Settings settings) : settings_(std::move(settings)), dice_(settings_.seed) {}

DemoAdNetwork::~DemoAdNetwork() {
  // The callbacks given to the screen and the scheduler capture this object, so both must let go
  // of it before it dies.
  AdScreen::Discard(this);
  RealTimeScheduler::Cancel(this);
}

const AdUnitSettings& DemoAdNetwork::unitSettings(AdKind kind) const {
  switch (kind) {
    case AdKind::Banner:
      return settings_.banner;
    case AdKind::Interstitial:
      return settings_.interstitial;
    case AdKind::Rewarded:
      break;
  }
  return settings_.rewarded;
}

AdInfo DemoAdNetwork::Info(AdKind kind) const {
  return {settings_.network, KindName(kind), kind};
}

void DemoAdNetwork::Load(AdKind kind) {
  Unit& u = unit(kind);
  if (u.loading || u.loaded) return;
  u.loading = true;
  RealTimeScheduler::After(this, unitSettings(kind).loadDelay, [this, kind] { LoadFinished(kind); });
}

void DemoAdNetwork::LoadFinished(AdKind kind) {
  Unit& u = unit(kind);
  u.loading = false;
  u.loaded = dice_.Fills(unitSettings(kind).fillRate);
  if (!u.loaded) {
    Log::Infof("{} {}: no fill", settings_.network, KindName(kind));
    OnAdFailed.Raise(Info(kind));
    return;
  }
  OnAdLoaded.Raise(Info(kind));
  // The flag is tested when the load ends, so a HideBanner during the delay leaves the banner
  // loaded but hidden.
  if (kind == AdKind::Banner && bannerWanted_) bannerVisible_ = true;
}

bool DemoAdNetwork::IsLoaded(AdKind kind) const {
  return unit(kind).loaded;
}

bool DemoAdNetwork::Show(AdKind kind) {
  if (kind == AdKind::Banner) {
    ShowBanner(bannerPosition_, bannerSize_);
    // False here means the banner is still to be loaded, not that it was refused.
    return bannerVisible_;
  }
  if (!unit(kind).loaded) return false;
  if (!AdScreen::Open(this, Info(kind), unitSettings(kind),
                      [this, kind](bool watched) { Ended(kind, watched); })) {
    return false;
  }
  // Used up only once the screen has accepted it; a refused advert stays loaded for a later Show.
  unit(kind).loaded = false;
  OnAdOpened.Raise(Info(kind));
  return true;
}

void DemoAdNetwork::Ended(AdKind kind, bool watched) {
  const AdInfo info = Info(kind);
  if (kind == AdKind::Rewarded) (watched ? OnRewardedCompleted : OnRewardedSkipped).Raise(info);
  OnAdClosed.Raise(info);
  // Comes after the events; if a handler has already called Load, this call does nothing.
  if (settings_.reloadAfterShow) Load(kind);
}

void DemoAdNetwork::ShowBanner(BannerPosition position, BannerSize size) {
  bannerPosition_ = position;
  bannerSize_ = size;
  bannerWanted_ = true;
  if (unit(AdKind::Banner).loaded) {
    bannerVisible_ = true;
    return;
  }
  Load(AdKind::Banner);
}

void DemoAdNetwork::HideBanner() {
  bannerWanted_ = false;
  bannerVisible_ = false;
}

void DemoAdNetwork::DestroyBanner() {
  HideBanner();
  unit(AdKind::Banner).loaded = false;
}

}  // namespace engine::sdk
