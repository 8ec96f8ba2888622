#pragma once

#include "engine/core/Behaviour.h"
#include "quests/QuestManager.h"

namespace engine {
class GameObject;
}

namespace freekick {

// On the map: fills the empty slots when the map opens, and shows the quests panel and the alert
// badge while a reward waits to be claimed.
class QuestHelper : public engine::Behaviour {
 public:
  engine::GameObject* questPanel = nullptr;
  // The badge that tells that a reward can be claimed.
  engine::GameObject* questAlert = nullptr;

  // Draws every empty slot; shows the panel when it drew at least one.
  void InitializeQuests();
  void SetAlert();
  void SetPanel();
  // Some slot holds a quest that is completed.
  static bool CheckCompletedQuests();
  // After a claim.
  void SetSkins(QuestManager::slots slot);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace freekick
