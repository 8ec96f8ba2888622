/*
 * Draws one random index from each of five catalog lists when the figure is enabled and hands them
 * to Dress; an empty list gives -1.
 */
#include "shop/SoccerCPUSetter.h"

#include "core/GuiManager.h"
#include "engine/core/Random.h"

namespace freekick {
namespace {

template <class Items>
int AnyOf(const Items& items) {
  return items.empty() ? -1 : engine::Random::Looks().Range(0, static_cast<int>(items.size()));
}

}  // namespace

void SoccerCPUSetter::OnEnable() {
  SkinSet();
}

void SoccerCPUSetter::SkinSet() {
  Dress(AnyOf(GuiManager::boots()), AnyOf(GuiManager::equipations()), AnyOf(GuiManager::skins()),
        AnyOf(GuiManager::hats()), AnyOf(GuiManager::shorts()));
}

}  // namespace freekick
