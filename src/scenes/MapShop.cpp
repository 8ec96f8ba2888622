/*
 * Creates the shop object on the map and connects the offer panels' buttons to it. The panels must
 * already be built and stored in the PanelManager, since the buttons are searched for by name
 * under those pointers. A button that is not found is logged and left unbound, while the others
 * still get their operations.
 */
#include "scenes/MapShop.h"

#include <string_view>

#include "core/FxSetter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "meta/ClockManager.h"
#include "meta/PanelManager.h"
#include "shop/ShopManager.h"

namespace freekick {
namespace {

// Searches depth first, in child order, and returns the first match. An object with the right name
// but no Button does not end the search, which goes on into its children. `under` itself is not
// tested.
engine::Button* FindButton(engine::Transform& under, std::string_view name) {
  for (engine::Transform* child : under.children()) {
    if (child->gameObject().name() == name) {
      if (auto* button = child->gameObject().GetComponent<engine::Button>()) return button;
    }
    if (engine::Button* found = FindButton(*child, name)) return found;
  }
  return nullptr;
}

// A null panel is treated like a missing button: a warning and no binding.
void Bind(engine::GameObject* panel, std::string_view button, ShopManager& shop, void (ShopManager::*op)()) {
  engine::Button* found = panel ? FindButton(panel->transform(), button) : nullptr;
  if (!found) {
    engine::Log::Warning("Shop: no button " + std::string(button) + " on the offer panels");
    return;
  }
  found->onClick.Add(&shop, op);
}

}  // namespace

void BuildMapShop(engine::GameObject& canvas, PanelManager& panels) {
  engine::GameObject& go = canvas.world().CreateGameObject("Shop", &canvas.transform());
  auto& sound = go.AddComponent<engine::AudioSource>();
  // Played by each purchase (`ShopManager::Msg`), never as the map opens.
  sound.SetPlayOnAwake(false);
  sound.SetClip(engine::AudioClip::Load("Sound/purchase"));
  go.AddComponent<FxSetter>();
  auto& clock = go.AddComponent<ClockManager>();
  clock.clockName = "fullLives24Clock";
  clock.hours = 24;
  auto& shop = go.AddComponent<ShopManager>();
  shop.livesPanel = panels.livesPanel;
  shop.coinsPanel = panels.coinsPanel;
  shop.hardCoinsPanel = panels.hardCoinsPanel;
  shop.ticketsPanel = panels.ticketsPanel;

  using S = ShopManager;
  // These names must match the ones given to the buttons where the panels are built. The compiler
  // cannot check them, so a renamed button shows up only as a warning when the map is built.
  Bind(panels.livesPanel, "LivesForCoins", shop, &S::BuyLivesWithCoins);
  Bind(panels.livesPanel, "LivesUnlimited", shop, &S::BuyLivesWithHardCoins);
  Bind(panels.livesPanel, "LivesVideo", shop, &S::VideoRewardLives);
  Bind(panels.coinsPanel, "CoinsForHardCoins", shop, &S::BuyCoinsWithHardCoins);
  Bind(panels.coinsPanel, "CoinsVideo", shop, &S::VideoRewardCoins);
  Bind(panels.hardCoinsPanel, "HardCoinsVideo", shop, &S::VideoRewardHardCoins);
  Bind(panels.ticketsPanel, "Tickets1", shop, &S::BuyTicketsWithCoins);
  Bind(panels.ticketsPanel, "Tickets5", shop, &S::BuyTicketsWithHardCoins);
  Bind(panels.ticketsPanel, "Tickets10", shop, &S::BuyTicketsWithHardCoins2);
  Bind(panels.ticketsPanel, "TicketsVideo", shop, &S::VideoRewardTickets);
}

}  // namespace freekick
