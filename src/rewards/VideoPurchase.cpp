/*
 * Counts watched videos towards an offer and keeps the count in saved data, not in a field.
 * ShowVideoReward claims the next reward and asks for a video; GetReward then adds one through
 * SetCurrentAds, which saves, announces completion and refreshes the label. Both events are heard
 * only while the component is enabled.
 */
#include "rewards/VideoPurchase.h"

#include "ads/Adman.h"
#include "core/SerializationManager.h"
#include "engine/ui/Text.h"
#include "rewards/VideoOffer.h"
#include "services/AnalyticsManager.h"

namespace freekick {

void VideoPurchase::OnEnable() {
  Adman::OnGetReward.Add(this, &VideoPurchase::GetReward);
  ShowVideo.Add(this, &VideoPurchase::ShowVideoFor);
  SetSkin();
}

void VideoPurchase::OnDisable() {
  Adman::OnGetReward.Remove(this, &VideoPurchase::GetReward);
  ShowVideo.Remove(this, &VideoPurchase::ShowVideoFor);
}

int VideoPurchase::currentAds() const {
  return SerializationManager::ReadFileInt(key(), 0);
}

void VideoPurchase::SetCurrentAds(int value) {
  SerializationManager::SaveFile(key(), static_cast<int32_t>(value));
  if (value >= maxAmount) NotifyCompletePurchase(id);
  SetSkin();
}

void VideoPurchase::ShowVideoReward() {
  if (AnalyticsManager* analytics = AnalyticsManager::instance)
    analytics->SendEvent("VideoPurchase", id, "", -1);
  if (!VideoOffer::Ready()) return;
  // Set before the request, so a reward raised during the call already finds the claim.
  active = true;
  VideoOffer::Show(this);
}

void VideoPurchase::ShowVideoReward(const std::string& offerId) {
  if (offerId == id) ShowVideoReward();
}

void VideoPurchase::GetReward() {
  // The reward event names no offer, so the pending claim and the last asker must both match.
  if (!active || !VideoOffer::AskedBy(this)) return;
  active = false;
  SetCurrentAds(currentAds() + 1);
}

void VideoPurchase::SetSkin() {
  if (priceLabel) priceLabel->SetText(std::to_string(maxAmount - currentAds()));
}

void VideoPurchase::SetSkin(engine::Text* display) {
  priceLabel = display;
  if (priceLabel) priceLabel->SetText(std::to_string(maxAmount - currentAds()) + " Ads");
}

void VideoPurchase::NotifyCompletePurchase(const std::string& offerId) {
  OnCompletePurchase.Raise(offerId);
}

}  // namespace freekick
