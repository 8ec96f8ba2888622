#pragma once

#include "engine/core/Behaviour.h"
#include "quests/QuestManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace freekick {

// What the map cards and the in-play pop-up both show of a slot's quest: its icon, its text and its
// progress.
class QuestView : public engine::Behaviour {
 public:
  engine::Image* icon = nullptr;
  engine::Text* questName = nullptr;
  // Filled by the share of the steps made (the image keeps the fill within 0 and 1).
  engine::Image* progressBar = nullptr;
  // Steps made, "/", steps needed.
  engine::Text* barAmount = nullptr;

 protected:
  // Fills the four elements for the slot's quest and returns it; null (and nothing changed) when the
  // slot's id finds no quest.
  const QuestInfo* ShowQuestOf(QuestManager::slots slot);
};

}  // namespace freekick
