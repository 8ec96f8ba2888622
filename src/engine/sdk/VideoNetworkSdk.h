#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::sdk {

enum class ShowResult { Failed, Skipped, Finished };

// The second advertising SDK: adverts by placement, each show answered with one result.
class VideoNetworkSdk {
 public:
  virtual ~VideoNetworkSdk() = default;

  // An empty game id takes the one of the SDK's settings.
  virtual void Initialize(std::string_view gameId = {}, bool testMode = false) = 0;
  virtual bool isInitialized() const = 0;
  // An empty placement is the SDK's default placement.
  virtual bool IsReady(std::string_view placement = {}) const = 0;
  // A placement that is not ready answers Failed at once.
  virtual void Show(std::string_view placement = {}, std::function<void(ShowResult)> callback = {}) = 0;
};

}  // namespace engine::sdk
