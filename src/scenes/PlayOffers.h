#pragma once

namespace engine {
class World;
}

namespace freekick {

class HudSetter;
class GameManager;

// The play scene's video offers and the reward pop-up, on a canvas over the HUD: the continue offer of
// a lost attempt ("ExtraRewardPanel", the HUD's extraRewardPanel), the offer at the level's start
// ("StartOfferPanel", which hides the HUD while it is open), and the endless level's gifts.
void BuildPlayOffers(engine::World& world, HudSetter& hud, GameManager& rules);

}  // namespace freekick
