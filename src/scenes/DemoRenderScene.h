#pragma once

namespace engine {
class World;
}

namespace freekick {

// "DemoRender" (`freekick --demo render`): one stadium view showing every mesh, material and effect
// the renderer has, and the overlay, to run and look at.
void BuildDemoRenderScene(engine::World& world);

// "DemoSdk" (`freekick --demo sdk`): the SDK seams' screens in turn over the same stadium.
void BuildDemoSdkScene(engine::World& world);

}  // namespace freekick
