#pragma once

namespace engine {
class GameObject;
}

namespace freekick {

// The play scene's quest pop-up, for the play scene to place under its HUD canvas: a banner
// ("QuestPopup") with the quest's icon, text and progress, opened by the QuestSetterInGame on the
// returned host object; it closes itself 2.5 s of game time after it opens, or at a tap. It is built
// closed.
engine::GameObject& BuildQuestPopup(engine::GameObject& canvas);

}  // namespace freekick
