/*
 * Compares the lives with the maximum on each enable and sets whichever of the two texts is wired;
 * a null one is skipped.
 */
#include "scenes/LivesOfferTexts.h"

#include "core/GuiManager.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"

namespace freekick {
namespace {
constexpr int kOutTitle = 20, kOutBody = 21, kFullTitle = 215, kFullBody = 216;
}

void LivesOfferTexts::OnEnable() {
  const bool full = GuiManager::lives() >= GuiManager::maxLives;
  if (title) title->SetText(Phrase::Text(full ? kFullTitle : kOutTitle));
  if (body) body->SetText(Phrase::Text(full ? kFullBody : kOutBody));
}

}  // namespace freekick
