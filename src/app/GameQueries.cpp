/*
 * Gathers the registration calls of the game's subsystems behind one function, so a caller needs
 * no knowledge of the separate query sources; the names, getters and setters themselves stay with
 * each subsystem.
 */
#include "app/GameQueries.h"

#include "app/AdsQueries.h"
#include "app/CoreQueries.h"
#include "app/PhysicsQueries.h"
#include "app/PlayQueries.h"
#include "app/QuestQueries.h"
#include "app/RouletteQueries.h"
#include "app/ServicesQueries.h"
#include "app/ScenarioRunner.h"
#include "app/ShopQueries.h"
#include "app/ScreenQueries.h"
#include "app/UiQueries.h"

namespace freekick {

void RegisterGameQueries() {
  // Each subsystem adds its queries here as it joins the game.
  RegisterCoreQueries();
  RegisterPhysicsQueries();
  RegisterPlayQueries();
  RegisterUiQueries();
  RegisterQuestQueries();
  RegisterRouletteQueries();
  RegisterShopQueries();
  RegisterAdsQueries();
  RegisterScreenQueries();
  RegisterServicesQueries();
}

}  // namespace freekick
