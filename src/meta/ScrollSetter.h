#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace freekick {

class LevelInfo;
class LevelSetter;

// The map's scroll view. Half a second after the map opens it scrolls to the last open level and opens
// the pre-game screen of the level to play next (an open, unplayed event level of it first), unless
// one of its blocking panels is open or the player lacks stars or lives.
class ScrollSetter : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> dontOpenWithThisPanels;
  std::vector<LevelSetter*> levels;
  engine::ScrollRect* scrollRect = nullptr;
  engine::RectTransform* content = nullptr;
  engine::RectTransform* viewport = nullptr;

  void SetCurrentPos();
  void ScrollFocus(engine::RectTransform& target);
  engine::RectTransform* GetCurrentLevelPos() const;
  void OpenNextLevel(LevelInfo* level);
  bool CheckPanels() const;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace freekick
