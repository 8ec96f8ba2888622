#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class Texture;
class Transform;
}  // namespace engine

namespace freekick {

// The boots showcase: a wheel of N display slots, each with its own material, turning `angle` degrees
// a step about its local z axis; as it turns, the slots show a window of the M boot textures that
// follows the wheel's position.
class ShowcaseSetter : public engine::Behaviour {
 public:
  static inline ShowcaseSetter* instance = nullptr;

  float angle = 40;
  // A step takes angle / speed seconds.
  float speed = 1.5f;
  engine::Transform* axis = nullptr;
  std::vector<std::shared_ptr<engine::Material>> bootMats;
  std::vector<std::shared_ptr<engine::Texture>> bootSkins;
  int currentMatR = 0;
  int currentIndexR = 0;

  int currentMat() const { return currentMatR; }
  // Wraps below 0 to N - 1 and from N to 0.
  void SetCurrentMat(int value);
  int currentIndex() const { return currentIndexR; }
  // Wraps below 0 to M - 1 and from M to 0.
  void SetCurrentIndex(int value);

  // Places the wheel at position i and dresses its slots.
  void SetSkin(int i);
  void Left() { StartCoroutine(RotShowcase(-1)); }
  void Right() { StartCoroutine(RotShowcase(1)); }
  // The texture index slot s shows; outside 0 .. M - 1 the slot keeps its texture.
  int TextureOfSlot(int s) const;

  engine::Routine RotShowcase(int d);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace freekick
