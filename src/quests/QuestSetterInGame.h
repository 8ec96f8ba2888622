#pragma once

#include "engine/core/Routine.h"
#include "quests/QuestView.h"

namespace engine {
class GameObject;
}

namespace freekick {

// The play scene's quest pop-up: opens for a slot whenever its quest advances or completes. Reports
// that arrive while it is open wait their turn, each opening it again once it has been closed. The
// pop-up closes by its own means; this only opens it.
class QuestSetterInGame : public QuestView {
 public:
  // The pop-up itself. Keep this component off it: the waits stop when their owner goes inactive.
  engine::GameObject* questObject = nullptr;

  // Opens the pop-up for the slot now, or as soon as it is closed.
  void ShowQuest(QuestManager::slots slot);
  // Fills the pop-up for the slot and opens it; a slot whose id finds no quest opens nothing.
  void SetSkin(QuestManager::slots slot);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowWhenClosed(QuestManager::slots slot);
};

}  // namespace freekick
