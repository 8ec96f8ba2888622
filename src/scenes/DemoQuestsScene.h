#pragma once

namespace engine {
class World;
}

namespace freekick {

// "DemoQuests" (`freekick --demo quests`): the map's quests panel as the player finds it on entering
// the map (empty slots are drawn, a completed quest opens the panel); after 1 s the first completed
// quest is claimed, and 1.5 s later the panel closes and the play scene's pop-up opens for a quest that
// advances. Arrange the slots with the save store ("questSlot0", "stepSlot0", ...) of a data folder of
// its own: the demo changes them.
void BuildDemoQuestsScene(engine::World& world);

}  // namespace freekick
