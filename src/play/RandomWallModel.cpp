/*
 * Draws from the looks' own random sequence, so the choice of figures does not shift the game's
 * draws.
 */
#include "play/RandomWallModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "play/StadioSetter.h"

namespace freekick {

void RandomWallModel::OnEnable() {
  ShowOnly(models, engine::Random::Looks().Range(0, static_cast<int>(models.size())));
}

}  // namespace freekick
