#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace freekick {

// An offer bought with a number of watched videos; the count persists across runs under
// "currentAds_" + id, and every count that reaches maxAmount announces the purchase.
class VideoPurchase : public engine::Behaviour {
 public:
  using EventHandler = engine::Event<const std::string&>;
  static inline EventHandler OnCompletePurchase;
  // Asks the offer with that id to play its video; raised by whoever owns the offer.
  static inline EventHandler ShowVideo;

  bool active = false;
  std::string id;
  engine::Text* priceLabel = nullptr;
  int maxAmount = 1;

  int currentAds() const;
  void SetCurrentAds(int value);

  void ShowVideoReward();
  void ShowVideoReward(const std::string& offerId);
  void GetReward();
  void SetSkin();
  void SetSkin(engine::Text* display);
  static void NotifyCompletePurchase(const std::string& offerId);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string key() const { return "currentAds_" + id; }
  void ShowVideoFor(const std::string& offerId) { ShowVideoReward(offerId); }
};

}  // namespace freekick
