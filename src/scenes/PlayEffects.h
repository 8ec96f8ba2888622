#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The play scene's effect templates and its goal moment.
namespace freekick::gameplay {

// A struck target: a burst of gold sparks and a ring that spreads from the board. Gone after 1.5 s.
engine::GameObject& TargetHit(engine::World& world);
// A TNT box going off: a flash, a fireball, flying sparks and slow smoke. Gone after 2.5 s.
engine::GameObject& TntBlast(engine::World& world);
// "GoalFx", the goal effect: a canvas under the HUD's panels with a white flash and the "GOAL!"
// banner, which play each time the object is shown and stay hidden between goals. A `GoalMoment` on
// it shows it for every goal.
engine::GameObject& BuildGoalFx(engine::World& world);

}  // namespace freekick::gameplay
