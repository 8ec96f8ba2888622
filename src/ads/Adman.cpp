/*
 * Picks the network that serves each advert request and spaces full-screen adverts by a waiting
 * time. AdmanReader::OnRead leads to Initialize, which finds the network managers, schedules the
 * banner, starts the first wait and may load the next scene. Requests walk a mediation list until
 * one network accepts, and the advert is then reported through Shown to analytics and OnShowAd.
 * Full-screen and rewarded adverts also call WaitTime, which lowers waiterFlag until a timed
 * ActiveWaiterFlag call raises it.
 */
#include "ads/Adman.h"

#include "ads/AdmobManager.h"
#include "ads/AdsVarlopManager.h"
#include "ads/VideoNetManager.h"
#include "core/SentencesReader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "services/AnalyticsManager.h"

namespace freekick {

void Adman::Awake() {
  instance = this;
  // These names are the strings that InitBanner and WaitTime pass to Invoke, so both sides must
  // change together.
  RegisterOperation("ShowBanner", &Adman::ShowBanner);
  RegisterOperation("ActiveWaiterFlag", &Adman::ActiveWaiterFlag);
}

void Adman::Start() {
  engine::DontDestroyOnLoad(&gameObject());
}

void Adman::OnEnable() {
  AdmanReader::OnRead.Add(this, &Adman::Initialize);
}

void Adman::OnDisable() {
  AdmanReader::OnRead.Remove(this, &Adman::Initialize);
}

void Adman::OnDestroy() {
  // Only the registered object clears the pointer, so an Adman that has since replaced this one
  // stays reachable.
  if (instance == this) instance = nullptr;
}

void Adman::SendMsg(const std::string& text) {
  OnSendMsg.Raise(text);
}

void Adman::CastGetReward() {
  OnGetReward.Raise();
}

void Adman::CastEndInitialize() {
  OnEndInitialize.Raise();
}

void Adman::Initialize() {
  // OnRead can be raised again, because AdmanReader::CheckRead raises it for each list that
  // finishes once all three flags are set. Without this guard the banner delay, the wait and the
  // scene load would repeat.
  if (initialized_) return;
  initialized_ = true;
  videoNetManager = GetComponentInChildren<VideoNetManager>();
  admobManager = GetComponentInChildren<AdmobManager>();
  adsVarlopManager = GetComponentInChildren<AdsVarlopManager>();
  InitBanner();
  SendMsg(SentencesReader::instance ? SentencesReader::instance->Translation(startingSenteceIndex, -1)
                                    : std::string());
  WaitTime();
  CastEndInitialize();
  // Comes last, so listeners of OnEndInitialize are called before the scene change is requested.
  if (loadNextScene) LoadNextScene();
}

void Adman::LoadNextScene() {
  engine::SceneManager::LoadScene(nextScene);
}

std::vector<Adman::networks> Adman::List(const std::optional<std::vector<networks>>& list) {
  // A list that was never read counts as empty, so the mediation loops run zero times.
  return list ? *list : std::vector<networks>();
}

void Adman::Send(const char* action, const char* label) {
  if (AnalyticsManager::instance) AnalyticsManager::instance->SendEvent("Adman", action, label, -1);
}

void Adman::Shown(const char* format, networks network, const char* action, const char* label) {
  Send(action, label);
  OnShowAd.Raise(format, network);
}

// --- waiting time and the first advert ---

void Adman::WaitTime() {
  waiterFlag = false;
  const float seconds = AdmanReader::instance ? AdmanReader::instance->time : 30;
  // Waits may overlap, as a pending one is not cancelled here. With 30 seconds, calls at 100 and
  // 110 queue 130 and 140; the flag goes up at 130, and adWait() counts to the front entry.
  waitsDue_.push_back(engine::Time::timeAsDouble() + seconds);
  Invoke("ActiveWaiterFlag", seconds);
}

void Adman::ActiveWaiterFlag() {
  // Each firing retires the front entry, so the queue holds just the waits still to come.
  if (!waitsDue_.empty()) waitsDue_.pop_front();
  waiterFlag = true;
}

float Adman::adWait() const {
  if (waiterFlag || waitsDue_.empty()) return 0;
  return static_cast<float>(waitsDue_.front() - engine::Time::timeAsDouble());
}

bool Adman::ShowFirstAd() {
  if (!showFirstAd || firstAdShowed) return false;
  // Must be set before the call below: that overload asks ShowFirstAd again and would otherwise
  // recurse without end. If the house advert is not ready, the nested call goes on to the
  // full-screen list.
  firstAdShowed = true;
  ShowInterstitial(networks::adsVarlop, true);
  return true;
}

// --- banners ---

void Adman::InitBanner() {
  if (autoShowBanner) Invoke("ShowBanner", 10);
}

void Adman::ShowBanner() {
  if (currentBanner != networks::none || !AdmanReader::instance) return;
  LoopBannerMediation(List(AdmanReader::instance->bannerMediation));
}

// The hide also forgets the network, so the next show (the map entered again) puts the banner back.
void Adman::HideBanner() {
  if (currentBanner == networks::none) return;
  if (AdmanReader::instance) {
    for (networks n : List(AdmanReader::instance->bannerMediation)) HideBannerNetwork(n);
  }
  currentBanner = networks::none;
}

void Adman::LoopBannerMediation(const std::vector<networks>& list) {
  for (networks n : list) {
    if (ShowBannerNetwork(n)) return;
  }
}

bool Adman::ShowBannerNetwork(networks network) {
  // An entry of next is passed over and leaves currentBanner alone. Only admob can serve a banner,
  // and a false result moves the loop on to the following entry.
  if (network == networks::next) return false;
  if (network != networks::admob || !admobManager) {
    currentBanner = networks::none;
    return false;
  }
  admobManager->ShowBanner();
  currentBanner = networks::admob;
  Shown("banner", networks::admob, "Show Banner Ad", "Admob");
  return true;
}

bool Adman::HideBannerNetwork(networks network) {
  if (network == networks::admob && admobManager) admobManager->HideBanner();
  return false;
}

// --- full-screen adverts ---

void Adman::ShowInterstitial(networks network, bool ignoreWait) {
  if (!ignoreWait && !waiterFlag) return;
  if (ShowFirstAd()) return;
  // The requested network gets the first try and the list is the fallback, so the same network may
  // be asked twice.
  if (ShowFullScreenNetwork(network)) return;
  if (AdmanReader::instance) LoopFullScreenMediation(List(AdmanReader::instance->fullScreenMediation));
}

void Adman::ShowInterstitial() {
  if (!waiterFlag) return;
  if (showFirstAd && !firstAdShowed) {
    // Set first so that ShowFirstAd returns false inside the nested call, which then tries
    // adsVarlop and, failing that, the list.
    firstAdShowed = true;
    ShowInterstitial(networks::adsVarlop, true);
    return;
  }
  if (AdmanReader::instance) LoopFullScreenMediation(List(AdmanReader::instance->fullScreenMediation));
}

void Adman::LoopFullScreenMediation(const std::vector<networks>& list) {
  for (networks n : list) {
    if (ShowFullScreenNetwork(n)) return;
  }
}

bool Adman::ShowFullScreenNetwork(networks network) {
  // A false return means nothing was shown and the wait is untouched, so the loop may try the next
  // network. The cases that show an advert break out to WaitTime below.
  switch (network) {
    case networks::none:
    case networks::next:
      return false;
    case networks::admob:
      if (!admobManager || !admobManager->IsInterstitialReady()) return false;
      admobManager->ShowInterstitial();
      Shown("interstitial", network, "Show Interstitial", "Admob");
      break;
    case networks::videoNet:
      if (!videoNetManager || !videoNetManager->IsInterstitialReady()) return false;
      videoNetManager->ShowSimpleAd();
      Shown("interstitial", network, "Show Interstitial", "VideoNet");
      break;
    case networks::adsVarlop:
      if (!adsVarlopManager || !adsVarlopManager->isReady) return false;
      adsVarlopManager->isVisible = true;
      Shown("interstitial", network, "Show Interstitial", "AdsVarlop");
      break;
  }
  WaitTime();
  return true;
}

// --- rewarded videos ---

bool Adman::CheckRewardedMediation(networks network) const {
  // Only admob and videoNet can serve rewarded videos; the other values are never ready.
  switch (network) {
    case networks::admob:
      return admobManager && admobManager->IsRewardedVideoReady();
    case networks::videoNet:
      return videoNetManager && videoNetManager->IsRewardedReady();
    default:
      return false;
  }
}

bool Adman::CheckRewardedAdIsReady() const {
  if (!AdmanReader::instance) return false;
  for (networks n : List(AdmanReader::instance->rewardedMediation)) {
    if (CheckRewardedMediation(n)) return true;
  }
  return false;
}

bool Adman::CheckRewardedAdIsReady(networks network) const {
  return CheckRewardedMediation(network);
}

void Adman::ShowRewardedAd() {
  if (AdmanReader::instance) LoopRewardedMediation(List(AdmanReader::instance->rewardedMediation));
}

void Adman::ShowRewardedAd(networks network) {
  if (ShowRewardedNetwork(network)) return;
  ShowRewardedAd();
}

void Adman::LoopRewardedMediation(const std::vector<networks>& list) {
  for (networks n : list) {
    if (ShowRewardedNetwork(n)) return;
  }
}

bool Adman::ShowRewardedNetwork(networks network) {
  // This check also ensures that the manager is not null and that the network is admob or
  // videoNet, which is why the branches below use the pointers without testing them.
  if (!CheckRewardedMediation(network)) return false;
  rewardedNetwork_ = network;
  if (network == networks::admob) {
    admobManager->ShowRewarded();
    Shown("rewarded", network, "Show Rewarded Ad", "Admob");
  } else {
    videoNetManager->ShowRewardedAd();
    Shown("rewarded", network, "Show Rewarded Ad", "VideoNet");
  }
  // A rewarded video lowers waiterFlag too, just as a full-screen advert does.
  WaitTime();
  return true;
}

}  // namespace freekick
