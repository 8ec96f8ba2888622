#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace freekick {

// Dresses the goalkeeper and the wall in one of the outfits, each from the level or at random; the
// flag follows the wall's outfit. The two draws are independent.
class GoalKeeperSetter : public engine::Behaviour {
 public:
  // The outfits in use; -1 before any scene has set them.
  static inline int currentGoalKeeperWear = -1;
  static inline int currentWallWear = -1;

  std::shared_ptr<engine::Material> wearGoalKeeperMat;
  std::shared_ptr<engine::Material> glovesMat;
  std::shared_ptr<engine::Material> wearWallMat;
  std::shared_ptr<engine::Material> flagMat;
  std::vector<std::shared_ptr<engine::Texture>> wearSkins;
  std::vector<std::shared_ptr<engine::Texture>> glovesSkins;
  std::vector<std::shared_ptr<engine::Texture>> flagSkins;

  void Start() override;

 private:
  bool Valid(int index) const;
};

}  // namespace freekick
