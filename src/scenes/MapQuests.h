#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace freekick {

class QuestHelper;

// The quests on the map: their panel ("QuestPanel") in the map's window style with a card per slot,
// the button that opens it ("QuestsButton") with the alert badge on it, and the helper that fills the
// empty slots and opens the panel as the map opens. The panel goes on `panels`, the button on
// `buttonParent` at `position` from its lower-right corner.
QuestHelper& BuildMapQuests(engine::GameObject& panels, engine::GameObject& buttonParent,
                            engine::Vector2 position);

}  // namespace freekick
