/*
 * Adds four screen components to one object and connects them to the SDK services through
 * callbacks. Each source function returns a view built from the service's present state, or
 * nullopt when there is nothing to show; the skip and close callbacks lead back to the service.
 * The service is looked up on each call, so no pointer to it is kept here and one installed later
 * is picked up.
 */
#include "engine/sdkscreens/SdkScreens.h"

#include "engine/core/GameObject.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/DemoAdNetwork.h"
#include "engine/sdk/LocalGameServices.h"
#include "engine/sdk/Services.h"
#include "engine/sdkscreens/AchievementsScreen.h"
#include "engine/sdkscreens/AdCardScreen.h"
#include "engine/sdkscreens/BannerStrip.h"
#include "engine/sdkscreens/LeaderboardScreen.h"

namespace engine {
namespace {

// The cast gives null when another implementation is installed; callers then report no view or do
// nothing.
sdk::LocalGameServices* LocalServices() {
  return dynamic_cast<sdk::LocalGameServices*>(&sdk::Services::gameServices());
}

std::optional<AdCardView> CardView() {
  const sdk::AdScreen* s = sdk::AdScreen::current();
  if (!s) return std::nullopt;
  return AdCardView{s->info().network, s->info().placement, s->info().kind == sdk::AdKind::Rewarded,
                    s->length(),       s->remaining(),      s->canSkip(),
                    s->watched()};
}

std::optional<BannerView> Banner() {
  const auto* ads = dynamic_cast<const sdk::DemoAdNetwork*>(&sdk::Services::ads());
  // A banner of any other network gives nullopt, even while that network is showing one.
  if (!ads || !ads->isBannerVisible()) return std::nullopt;
  return BannerView{ads->settings().network, ads->bannerPosition() == sdk::BannerPosition::Top,
                    ads->bannerSize() == sdk::BannerSize::Smart};
}

std::optional<AchievementsView> Achievements() {
  sdk::LocalGameServices* gs = LocalServices();
  if (!gs || gs->screen() != sdk::LocalGameServices::Screen::Achievements) return std::nullopt;
  AchievementsView v;
  for (const auto& a : gs->achievements()) v.rows.push_back({a.id, a.progress, a.unlocked});
  return v;
}

std::optional<LeaderboardView> Leaderboard() {
  sdk::LocalGameServices* gs = LocalServices();
  if (!gs || gs->screen() != sdk::LocalGameServices::Screen::Leaderboard) return std::nullopt;
  // Asked for every board, the screen starts with the first.
  std::string board = gs->screenBoard();
  // With no boards at all the name stays empty and the view is still returned, so the screen
  // remains open.
  if (board.empty() && !gs->boards().empty()) board = gs->boards().front();
  LeaderboardView v{board, {}};
  for (const auto& s : gs->scores(board)) v.rows.push_back({s.score, s.date});
  return v;
}

void CloseServicesScreen() {
  if (sdk::LocalGameServices* gs = LocalServices()) gs->CloseUI();
}

}  // namespace

void SdkScreens::Awake() {
  // Made in drawing order of their canvases' sorting anyway; the card is on top of all.
  banner_ = &gameObject().AddComponent<BannerStrip>();
  banner_->source = Banner;
  achievements_ = &gameObject().AddComponent<AchievementsScreen>();
  achievements_->source = Achievements;
  achievements_->onClose = CloseServicesScreen;
  leaderboard_ = &gameObject().AddComponent<LeaderboardScreen>();
  leaderboard_->source = Leaderboard;
  leaderboard_->onClose = CloseServicesScreen;
  card_ = &gameObject().AddComponent<AdCardScreen>();
  card_->source = CardView;
  // The advert is looked up at the call and not captured, so a call that comes after it has gone
  // does nothing.
  card_->onSkip = [] {
    if (sdk::AdScreen* s = sdk::AdScreen::current()) s->Skip();
  };
  card_->onClose = [] {
    if (sdk::AdScreen* s = sdk::AdScreen::current()) s->Close();
  };
}

}  // namespace engine
