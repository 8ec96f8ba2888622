#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ads/AdmanReader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

class AdmobManager;
class AdsVarlopManager;
class VideoNetManager;

// The one entry point for adverts, kept across scenes: banners, full-screen adverts spaced by the
// sheet's waiting time (the first of a run goes to the house adverts) and rewarded videos, each served
// by the first network of its list that can. Also drives the boot screen's status line and its move on.
//
// Rewarded videos: ask CheckRewardedAdIsReady() before offering one, listen to OnGetReward while the
// offer is enabled, call ShowRewardedAd() when the player accepts, and grant the reward on OnGetReward.
class Adman : public engine::Behaviour {
 public:
  using networks = AdmanReader::networks;
  using EventHandler = engine::Event<>;
  using EventHandlerString = engine::Event<const std::string&>;

  static inline Adman* instance = nullptr;
  static inline EventHandler OnGetReward;
  static inline EventHandlerString OnSendMsg;
  static inline EventHandler OnEndInitialize;
  // Every advert put on screen: format ("banner", "interstitial", "rewarded") and network.
  static inline engine::Event<const std::string&, networks> OnShowAd;

  bool showFirstAd = true;
  bool autoShowBanner = true;
  bool loadNextScene = true;
  std::string nextScene;
  int loadingSentenceIndex = 0;
  int downloadingSentenceIndex = 1;
  int internetRequiredSentenceIndex = 2;
  int startingSenteceIndex = 3;
  bool waiterFlag = false;
  VideoNetManager* videoNetManager = nullptr;
  AdmobManager* admobManager = nullptr;
  AdsVarlopManager* adsVarlopManager = nullptr;
  bool firstAdShowed = false;
  networks currentBanner = networks::none;

  static void SendMsg(const std::string& text);
  static void CastGetReward();
  static void CastEndInitialize();

  void Initialize();
  void LoadNextScene();
  bool ShowFirstAd();
  void WaitTime();
  void ActiveWaiterFlag();

  void InitBanner();
  void ShowBanner();
  void HideBanner();
  networks GetCurrentBanner() const { return currentBanner; }
  void LoopBannerMediation(const std::vector<networks>& list);
  bool ShowBannerNetwork(networks network);
  bool HideBannerNetwork(networks network);

  void ShowInterstitial();
  void ShowInterstitial(networks network, bool ignoreWait);
  bool CheckInterstitialIsReady() const { return waiterFlag; }
  void LoopFullScreenMediation(const std::vector<networks>& list);
  bool ShowFullScreenNetwork(networks network);

  bool CheckRewardedAdIsReady() const;
  bool CheckRewardedAdIsReady(networks network) const;
  void ShowRewardedAd();
  void ShowRewardedAd(networks network);
  bool CheckRewardedMediation(networks network) const;
  void LoopRewardedMediation(const std::vector<networks>& list);
  bool ShowRewardedNetwork(networks network);

  bool initialized() const { return initialized_; }
  // Seconds of game time until the waiting time has run out; 0 once it has.
  float adWait() const;
  // The network of the last rewarded video shown.
  networks rewardedNetwork() const { return rewardedNetwork_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static std::vector<networks> List(const std::optional<std::vector<networks>>& list);
  static void Send(const char* action, const char* label);
  void Shown(const char* format, networks network, const char* action, const char* label);

  bool initialized_ = false;
  networks rewardedNetwork_ = networks::none;
  // When each pending ActiveWaiterFlag is due, in game time, earliest first.
  std::deque<double> waitsDue_;
};

}  // namespace freekick
