#pragma once

namespace engine {
class GameObject;
}

namespace freekick {

// The map's quests panel, for the map scene to place under its canvas: a dimmed backdrop with a
// window holding the title, one card per slot ("QuestCard0".."QuestCard2", claim buttons
// "QuestClaim0".."QuestClaim2", new-quest badges "QuestNew0".."QuestNew2") and a close button
// ("QuestClose"). It is built hidden; the map's QuestHelper opens it.
engine::GameObject& BuildQuestPanel(engine::GameObject& canvas);

// The badge that tells that a quest reward waits ("QuestAlert"), for the map's quests button; hidden
// until the QuestHelper shows it.
engine::GameObject& BuildQuestAlert(engine::GameObject& button);

}  // namespace freekick
