/*
 * Writes the roulette's ticket count into the text on its own object, on enable and at each ticket
 * change until disable.
 */
#include "meta/TicketSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"
#include "rewards/RouletteManager.h"

namespace freekick {

void TicketSetter::Awake() {
  label = GetComponent<engine::Text>();
}

void TicketSetter::OnEnable() {
  SetSkin();
  RouletteManager::OnTicketsChanged.Add(this, &TicketSetter::SetSkin);
}

void TicketSetter::OnDisable() {
  RouletteManager::OnTicketsChanged.Remove(this, &TicketSetter::SetSkin);
}

void TicketSetter::SetSkin() {
  if (!label) return;
  const std::string count = std::to_string(RouletteManager::tickets());
  // With prefix "x" and 3 tickets the label reads "x3"; a prefix containing "TRIES:" isn't printed
  // itself.
  label->SetText(prefix.find("TRIES:") != std::string::npos ? Phrase::WithVar(45, count) : prefix + count);
}

}  // namespace freekick
