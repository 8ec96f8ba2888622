#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace freekick {

// The boot screen's status line: shows every message the mediator and its sheet reader send.
class AdmanMsgSetter : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetMsg(const std::string& text);

 private:
  engine::Text* text_ = nullptr;
};

}  // namespace freekick
