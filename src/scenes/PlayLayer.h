#pragma once

namespace engine {
class World;
}

namespace freekick {

// What the play scene adds to its free-kick physics to make a level playable: the rules of play and
// their clock, the life charge, the turn rhythm, the kicker with the kick zone, the wall-jump zones, the
// targets, the box group, and the HUD with its panels. Built after the physical core.
void BuildPlayLayer(engine::World& world);

// The first level played by itself, for looking at it: three shots under the bar win it.
void BuildDemoLevelScene(engine::World& world);
// The demo level's shots on a given level, to see its stadium.
void BuildDemoLevelScene(engine::World& world, const char* levelId);
// "DemoSwipe": the level demo with the finger resting mid-swipe for a while before each shot.
void BuildDemoSwipeScene(engine::World& world);

}  // namespace freekick
