#pragma once

#include <memory>

#include "ads/Adman.h"
#include "ads/AdmanReader.h"
#include "ads/FakeSdks.h"
#include "ads/VideoNetManager.h"
#include "engine/core/Engine.h"
#include "engine/sdk/Services.h"

namespace freekick {

// For the screens that offer rewarded videos: a mediator in the current world whose rewarded list is the
// video network, over a fake network whose readiness the test sets. A watched video is
// Adman::CastGetReward().
class RewardedVideoKit {
 public:
  explicit RewardedVideoKit(engine::World& world) {
    auto video = std::make_unique<FakeVideo>();
    video_ = video.get();
    engine::sdk::Services::Install(std::move(video));
    engine::GameObject& readerObject = world.CreateGameObject("AdmanReader");
    auto& reader = readerObject.AddComponent<AdmanReader>();
    reader.SetEnabled(false);  // no sheet: the list is the kit's
    reader.rewardedMediation = std::vector<AdmanReader::networks>{AdmanReader::networks::videoNet};
    engine::GameObject& root = world.CreateGameObject("Adman");
    auto& adman = root.AddComponent<Adman>();
    adman.loadNextScene = false;
    adman.autoShowBanner = false;
    world.CreateGameObject("VideoNetManager", &root.transform()).AddComponent<VideoNetManager>();
    AdmanReader::CastRead();
  }
  ~RewardedVideoKit() { engine::sdk::Services::Reset(); }
  RewardedVideoKit(const RewardedVideoKit&) = delete;
  RewardedVideoKit& operator=(const RewardedVideoKit&) = delete;

  void SetReady(bool ready) { video_->rewardedReady = ready; }
  // Videos put on screen.
  int shows() const { return static_cast<int>(video_->calls.size()) - initializes(); }

 private:
  int initializes() const {
    int n = 0;
    for (const auto& call : video_->calls) n += call.rfind("initialize", 0) == 0;
    return n;
  }
  FakeVideo* video_ = nullptr;
};

}  // namespace freekick
