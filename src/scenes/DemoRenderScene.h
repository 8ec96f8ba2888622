#pragma once

namespace engine {
class World;
}

namespace freekick {

// "DemoRender" (`freekick --demo render`): one stadium view showing every mesh, material and effect
// the renderer has, and the overlay, to run and look at.
void BuildDemoRenderScene(engine::World& world);

}  // namespace freekick
