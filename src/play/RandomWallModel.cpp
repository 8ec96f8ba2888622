#include "play/RandomWallModel.h"

#include "engine/core/Engine.h"
#include "play/CosmeticRandom.h"
#include "play/StadioSetter.h"

namespace freekick {

void RandomWallModel::OnEnable() {
  ShowOnly(models, CosmeticRandom::Range(0, static_cast<int>(models.size())));
}

}  // namespace freekick
