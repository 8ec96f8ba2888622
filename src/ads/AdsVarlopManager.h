#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class Texture;
}

namespace freekick {

// The house advert: one prepared at a time (picture downloaded, link known), drawn over the whole
// screen by the immediate pass while `isVisible`, closed with its button or opened with a tap on the
// picture. The adverts are taken in turn; the rotation index survives restarts.
class AdsVarlopManager : public engine::Behaviour {
 public:
  static constexpr const char* kIndexKey = "adsVarlopIndex";

  bool isReady = false;
  bool isVisible = false;
  std::shared_ptr<engine::Texture> currentInterstitial;
  std::shared_ptr<engine::Texture> defaultInterstitial;
  std::shared_ptr<engine::Texture> closeButton;
  std::string currentUrl;
  std::string defaultUrl;
  // Top-left screen rectangles in pixels.
  engine::Rect fullScreenCords;
  engine::Rect interstitialCords;
  engine::Rect closeButtonCords;
  bool esState = true;

  static int index();
  // A value at or past the end of the list (when there is one) stores 0.
  static void SetIndex(int value);

  bool IsReady() const { return isReady; }
  void ShowInterstitial() { isVisible = true; }
  void LoadAd();
  engine::Routine GetTexture(std::string address);
  void RecalculateCords();
  void OnOffEventSystem(bool on);
  void OnClose();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnGUI() override;

 private:
  void SetScreenCords();
  void Leave(const char* action);

  int cordsWidth_ = 0;
  int cordsHeight_ = 0;
};

}  // namespace freekick
