#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace freekick {

class FxParticleSetter;

// The effects a ball can carry, one particle cloud each in the order of BallInfo::Effects (none
// first), under `ball`, with the setter that shows the worn or browsed ball's.
FxParticleSetter& BuildBallEffects(engine::World& world, engine::GameObject& ball);

}  // namespace freekick
