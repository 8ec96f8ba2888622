#pragma once

namespace freekick {

// Scenario queries of the quest slots: quest SLOT (the slot's quest id), questStep SLOT (its steps).
void RegisterQuestQueries();

}  // namespace freekick
