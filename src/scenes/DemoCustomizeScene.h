#pragma once

namespace engine {
class World;
}

namespace freekick {

// "DemoCustomize" (`freekick --demo customize`): the customization screen open on the skin tab, then
// every 2.5 s the next tab (shirts, shorts, boots, balls, skin, hats), browsing one item to the right
// half-way through each.
void BuildDemoCustomizeScene(engine::World& world);

}  // namespace freekick
