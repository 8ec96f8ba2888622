#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace freekick {

// Keeps another object shown exactly while this component is live (a backdrop that follows its panel).
class SincronizeEnable : public engine::Behaviour {
 public:
  engine::GameObject* go = nullptr;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool active);
};

}  // namespace freekick
