/*
 * Forwards a panel's buttons to the Adman singleton and counts the rewards that come back. Awake
 * registers a named operation for each button, and requests do nothing while no Adman exists.
 * AddReward listens to Adman::OnGetReward only while the component is enabled.
 */
#include "ads/AdmanButtons.h"

#include "ads/Adman.h"
#include "ads/SheetReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace freekick {

void AdmanButtons::Awake() {
  RegisterOperation("ShowBanner", &AdmanButtons::ShowBanner);
  RegisterOperation("HideBanner", &AdmanButtons::HideBanner);
  RegisterOperation("ShowInterstitial", &AdmanButtons::ShowInterstitial);
  RegisterOperation("ShowNetworkA", &AdmanButtons::ShowNetworkA);
  RegisterOperation("ShowNetworkB", &AdmanButtons::ShowNetworkB);
  RegisterOperation("ShowRewardedVideo", &AdmanButtons::ShowRewardedVideo);
}

void AdmanButtons::OnEnable() {
  Adman::OnGetReward.Add(this, &AdmanButtons::AddReward);
}

void AdmanButtons::OnDisable() {
  Adman::OnGetReward.Remove(this, &AdmanButtons::AddReward);
}

void AdmanButtons::AddReward() {
  if (!reward) return;
  // The label itself stores the count: "4" becomes "5", and text that does not parse counts as 0
  // and becomes "1".
  const int count = SheetReader::ParseInt(reward->text()).value_or(0);
  reward->SetText(std::to_string(count + 1));
}

void AdmanButtons::ShowBanner() {
  if (Adman::instance) Adman::instance->ShowBanner();
}

void AdmanButtons::HideBanner() {
  if (Adman::instance) Adman::instance->HideBanner();
}

void AdmanButtons::ShowInterstitial() {
  if (Adman::instance) Adman::instance->ShowInterstitial();
}

void AdmanButtons::ShowNetworkA() {
  // Passing true skips the waiting time, but a first advert still due takes the place of admob.
  if (Adman::instance) Adman::instance->ShowInterstitial(Adman::networks::admob, true);
}

void AdmanButtons::ShowNetworkB() {}

void AdmanButtons::ShowRewardedVideo() {
  Adman* adman = Adman::instance;
  if (!adman) return;
  // Readiness is only logged; the request is made either way.
  engine::Log::Info(adman->CheckRewardedAdIsReady() ? "Rewarded is ready" : "Rewarded is NOT ready");
  adman->ShowRewardedAd();
  const AdmanReader* reader = AdmanReader::instance;
  if (!reader || !reader->rewardedMediation || reader->rewardedMediation->empty()) {
    engine::Log::Info("Mediation list empty");
    return;
  }
  for (Adman::networks n : *reader->rewardedMediation) engine::Log::Info(AdmanReader::NetworkName(n));
}

}  // namespace freekick
