#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace freekick {

// The message box: shows every message sent through MsgManager while it is live. It sits on an object
// that stays active; the box itself (MsgPanel) is opened here and closed by its own control. A new
// message replaces the text of a box that is still open.
class MsgSetter : public engine::Behaviour {
 public:
  engine::GameObject* MsgPanel = nullptr;
  engine::Text* msg = nullptr;

  void ShowMsg(const std::string& S);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
