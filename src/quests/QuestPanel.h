#pragma once

namespace engine {
class GameObject;
}

namespace freekick {

// The inside of the map's quests panel, for the map to place in a window of its own style: the
// panel's body text and one card per slot ("QuestCard0".."QuestCard2", with claim buttons
// "QuestClaim0".."QuestClaim2" and new-quest badges "QuestNew0".."QuestNew2"), laid out for a window
// of 960 x 1380 canvas units.
void BuildQuestCards(engine::GameObject& window);

// The badge that tells that a quest reward waits ("QuestAlert"), for the map's quests button; hidden
// until the QuestHelper shows it.
engine::GameObject& BuildQuestAlert(engine::GameObject& button);

}  // namespace freekick
