#pragma once

namespace engine {
class World;
}

namespace freekick {

// "DemoRoulette" (--demo roulette): the map's roulette opened, spun and stopped on a coins sector, then
// its prize pop-up. "DemoMiniRoulette" (--demo miniRoulette): stopped on the ball sector, then the mini
// roulette runs and stops on an item.
void BuildDemoRouletteScene(engine::World& world);
void BuildDemoMiniRouletteScene(engine::World& world);

}  // namespace freekick
