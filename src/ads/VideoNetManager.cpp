/*
 * Passes the mediator's requests to the video network's SDK and turns a finished rewarded video
 * into a reward. Start initializes the SDK, and both show methods do so again if it is not
 * initialized yet. A rewarded video reports back later through HandleShowResult.
 */
#include "ads/VideoNetManager.h"

#include "ads/Adman.h"
#include "engine/core/Log.h"
#include "engine/sdk/Services.h"

namespace freekick {
namespace {

engine::sdk::VideoNetworkSdk& Sdk() {
  return engine::sdk::Services::videoNetwork();
}

}  // namespace

void VideoNetManager::Start() {
  Initialize();
}

void VideoNetManager::Initialize() {
  Sdk().Initialize({}, false);
}

bool VideoNetManager::IsInterstitialReady() const {
  return Sdk().IsReady();
}

bool VideoNetManager::IsRewardedReady() const {
  return Sdk().IsReady(kRewardedPlacement);
}

void VideoNetManager::ShowSimpleAd() {
  engine::Log::Info("Simple ADs");
  if (!Sdk().isInitialized()) Initialize();
  // With no advert ready the request is dropped; nothing is queued for later.
  if (Sdk().IsReady()) Sdk().Show();
}

void VideoNetManager::ShowRewardedAd() {
  engine::Log::Info("Rewarded ADs");
  if (!Sdk().isInitialized()) Initialize();
  if (!Sdk().IsReady(kRewardedPlacement)) return;
  // The result comes when the video closes, and this component may be gone by then, hence the life
  // token.
  Sdk().Show(kRewardedPlacement, [this, life = lifeToken()](engine::sdk::ShowResult result) {
    if (!life.expired()) HandleShowResult(result);
  });
}

void VideoNetManager::HandleShowResult(engine::sdk::ShowResult result) {
  switch (result) {
    case engine::sdk::ShowResult::Failed:
      engine::Log::Error("The ad failed to be shown.");
      break;
    case engine::sdk::ShowResult::Skipped:
      engine::Log::Info("The ad was skipped before reaching the end.");
      break;
    case engine::sdk::ShowResult::Finished:
      engine::Log::Info("The ad was successfully shown.");
      // Skipped and failed videos only log, so they earn no reward.
      Adman::CastGetReward();
      break;
  }
}

}  // namespace freekick
