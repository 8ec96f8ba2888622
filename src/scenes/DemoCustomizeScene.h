#pragma once

namespace engine {
class World;
}

namespace freekick {

// "DemoCustomize" (`freekick --demo customize`): the customization screen open on the skin tab, then
// every 2.5 s the next tab (shirts, shorts, boots, balls, skin, hats), browsing two items to the right
// in the second half of each.
void BuildDemoCustomizeScene(engine::World& world);

}  // namespace freekick
