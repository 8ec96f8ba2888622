#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace freekick {

// Makes `others` invisible and deaf to the pointer while this component is live: a full-screen view
// whose 3D picture the menus behind it would otherwise draw over. They stay active, so nothing in them
// runs its entry steps again when the view closes.
class HideWhileShown : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> others;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool shown);
};

}  // namespace freekick
