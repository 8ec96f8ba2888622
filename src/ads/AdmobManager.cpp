/*
 * Loads a full-screen advert and a rewarded video ahead of need and passes show requests to the
 * ads SDK. Start loads both after a short wait and settles the banner; from then on, SDK events
 * and show requests that find nothing ready drive the loads. Readiness is not stored here but
 * asked of the SDK each time, and the handlers are subscribed only between OnEnable and OnDisable.
 */
#include "ads/AdmobManager.h"

#include "ads/Adman.h"
#include "engine/sdk/Services.h"

namespace freekick {
namespace {

engine::sdk::AdsSdk& Sdk() {
  return engine::sdk::Services::ads();
}

}  // namespace

void AdmobManager::OnEnable() {
  Sdk().OnAdClosed.Add(this, &AdmobManager::HandleOnInterstitialClosed);
  Sdk().OnRewardedSkipped.Add(this, &AdmobManager::HandleOnRewardedClosed);
  Sdk().OnRewardedCompleted.Add(this, &AdmobManager::GetReward);
}

// Mirrors OnEnable entry for entry, as a handler left behind could still be called on a disabled
// object.
void AdmobManager::OnDisable() {
  Sdk().OnAdClosed.Remove(this, &AdmobManager::HandleOnInterstitialClosed);
  Sdk().OnRewardedSkipped.Remove(this, &AdmobManager::HandleOnRewardedClosed);
  Sdk().OnRewardedCompleted.Remove(this, &AdmobManager::GetReward);
}

void AdmobManager::Start() {
  AntePreLoadAd();
}

void AdmobManager::AntePreLoadAd() {
  StartCoroutine(PreLoad());
}

engine::Routine AdmobManager::PreLoad() {
  co_await engine::WaitForSeconds(2);
  LoadInterstitial();
  LoadRewarded();
  // Read after the wait, because the mediator may have appeared or changed its banner in those 2
  // seconds.
  const Adman* adman = Adman::instance;
  if (adman && adman->autoShowBanner) {
    ShowBanner();
  } else if (!adman || adman->GetCurrentBanner() == Adman::networks::none) {
    // A banner the mediator has put up since (the map's) stays.
    HideBanner();
  }
}

void AdmobManager::ShowBanner() {
  Sdk().ShowBanner(anchor, size);
}

void AdmobManager::HideBanner() {
  Sdk().HideBanner();
}

void AdmobManager::DestroyBanner() {
  Sdk().DestroyBanner();
}

void AdmobManager::LoadInterstitial() {
  Sdk().Load(engine::sdk::AdKind::Interstitial);
}

void AdmobManager::StartInterstitial() {
  LoadInterstitial();
}

bool AdmobManager::IsInterstitialReady() const {
  return Sdk().IsLoaded(engine::sdk::AdKind::Interstitial);
}

void AdmobManager::ShowInterstitial() {
  if (IsInterstitialReady()) {
    Sdk().Show(engine::sdk::AdKind::Interstitial);
  } else {
    // Nothing is shown on this call; the load only serves a later one.
    LoadInterstitial();
  }
}

void AdmobManager::LoadRewarded() {
  Sdk().Load(engine::sdk::AdKind::Rewarded);
}

void AdmobManager::StartRewarded() {
  LoadRewarded();
}

bool AdmobManager::IsRewardedVideoReady() const {
  return Sdk().IsLoaded(engine::sdk::AdKind::Rewarded);
}

void AdmobManager::ShowRewarded() {
  if (IsRewardedVideoReady()) {
    Sdk().Show(engine::sdk::AdKind::Rewarded);
  } else {
    LoadRewarded();
  }
}

void AdmobManager::HandleOnInterstitialClosed(const engine::sdk::AdInfo& info) {
  // OnAdClosed reports the advert's kind, so closing another kind starts no interstitial load.
  if (info.kind == engine::sdk::AdKind::Interstitial) LoadInterstitial();
}

void AdmobManager::HandleOnRewardedClosed(const engine::sdk::AdInfo&) {
  LoadRewarded();
}

void AdmobManager::GetReward(const engine::sdk::AdInfo&) {
  Adman::CastGetReward();
}

}  // namespace freekick
