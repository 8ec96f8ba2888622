#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace freekick {

class LevelInfo;

// One node of the level map. A node shows one of four states from its level's unlock (U) and played
// (P) flags: closed, open, played and still open, played and closed (an event level after its main
// level was played). A node whose object's name contains "Event" is an event node; it draws attention
// only while open and not yet played. Touching an open node opens the pre-game screen, or tells the
// player what is missing.
class LevelSetter : public engine::Behaviour {
 public:
  static constexpr engine::Color kOpenTint{1, 1, 1, 1};
  static constexpr engine::Color kClosedTint{0.45f, 0.45f, 0.45f, 1};

  int index = 0;
  LevelInfo* level = nullptr;
  engine::Text* indexLabel = nullptr;
  std::vector<engine::Toggle*> starsToggle;
  engine::Button* button = nullptr;
  engine::Image* ballIcon = nullptr;
  engine::GameObject* starsParent = nullptr;
  engine::GameObject* eventMask = nullptr;
  engine::GameObject* eventScale = nullptr;

  bool isEventNode() const;

  void ActionButton();
  void SetSkin();
  void SetStars();

  void Awake() override;
  void OnEnable() override;

 private:
  void FindParts();
  // From the level's unlock (u) and played (p) flags.
  void ShowSkin(bool u, bool p);
  void ShowStars(bool u, bool p);
};

}  // namespace freekick
