/*
 * Plays the offer and the advert card in a loop on one clock, which Update advances and the card's
 * callbacks read or set. BuildDemoOffersScene picks the level, builds the play scene and hands the
 * director its HUD.
 */
#include "scenes/DemoOffersDirector.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/sdkscreens/AdCardScreen.h"
#include "play/HudSetter.h"
#include "play/LevelManager.h"
#include "scenes/GamePlayScene.h"

namespace freekick {

void DemoOffersDirector::Awake() {
  auto& card = gameObject().AddComponent<engine::AdCardScreen>();
  card.source = [this]() -> std::optional<engine::AdCardView> {
    // The card shows from 2.5 s to 8 s: four seconds of video, then 1.5 s with the time left held
    // at 0.
    if (clock_ < kCardAt || clock_ > kCardAt + kVideo + 1.5f) return std::nullopt;
    const float played = clock_ - kCardAt;
    return engine::AdCardView{"Demo", "rewardedVideo", true, kVideo, std::max(0.0f, kVideo - played),
                              false,  played >= kVideo};
  };
  card.onClose = [this] { clock_ = kCardAt + kVideo + 1.5f; };
}

void DemoOffersDirector::Update() {
  // The open offer holds the game's time almost still.
  const float before = clock_;
  clock_ += engine::Time::unscaledDeltaTime();
  if (!hud || !hud->extraRewardPanel) return;
  // Comparing the clock before and after the step opens the panel once a cycle, even when no frame
  // lands on 0.5 s.
  if (before < kPanelAt && clock_ >= kPanelAt) hud->extraRewardPanel->SetActive(true);
  if (clock_ >= kCycle) {
    hud->extraRewardPanel->SetActive(false);
    engine::Time::SetTimeScale(1);
    clock_ = 0;
  }
}

void BuildDemoOffersScene(engine::World& world) {
  engine::World::BuildScope scope(world);
  LevelManager::currentLevel = LevelManager::Find("Level001");
  BuildGamePlayScene(world);
  auto& director = world.CreateGameObject("DemoOffers").AddComponent<DemoOffersDirector>();
  director.hud = world.FindObjectOfType<HudSetter>(true);
}

}  // namespace freekick
