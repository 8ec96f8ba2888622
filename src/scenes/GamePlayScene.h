#pragma once

namespace engine {
class World;
}

namespace freekick {

// The play scene: pitch, goal, ball, goalkeeper, wall, camera rig, slow motion and sounds, with
// practice turns until the rules of play join.
void BuildGamePlayScene(engine::World& world);

// The play scene shooting by itself, for looking at it: the ball goes for the corners in turn.
void BuildDemoFreeKickScene(engine::World& world);

}  // namespace freekick
