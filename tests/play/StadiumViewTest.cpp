/*
 * Checks that the sky or lights marking each stadium are really drawn from the kick's camera. Each
 * case loads a level, then InView sets a screen size, steps a frame and searches the render
 * system's draw calls for a mesh by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderSystem.h"
#include "play/PlaySceneFixture.h"

namespace freekick {
namespace {

// What tells a stadium apart must be in the kick's view, in portrait and in landscape.
class StadiumViewTest : public PlaySceneFixture {
 protected:
  // Looks through the opaque and transparent lists of every pass, so it does not matter how a mark
  // is drawn.
  bool InView(const std::string& mesh, int width, int height) {
    engine::Screen::SetSize(width, height);
    Frames(1);
    const engine::RenderFrame& frame = world->System<engine::RenderSystem>().BuildFrame(width, height);
    for (size_t i = 0; i < frame.passCount; ++i) {
      for (const auto* list : {&frame.passes[i].opaque, &frame.passes[i].transparent}) {
        for (const engine::DrawCall& call : *list) {
          // A draw call may carry no mesh, hence the null test before the name.
          if (call.mesh && call.mesh->name() == mesh) return true;
        }
      }
    }
    return false;
  }
};

TEST_F(StadiumViewTest, EachStadiumsSkyOrLightsShowFromTheFirstKick) {
  const struct {
    const char* level;
    const char* mark;
  } cases[] = {{"Level000", "Clouds"}, {"Level015", "FloodlightLamps"}, {"Level015", "FloodlightHalos"},
               {"Level015", "Stars"},  {"Level030", "FloodlightLamps"}, {"Level045", "SunGlow"}};
  for (const auto& c : cases) {
    Play(c.level);
    EXPECT_TRUE(InView(c.mark, 540, 960)) << c.level << " " << c.mark << " in portrait";
    EXPECT_TRUE(InView(c.mark, 960, 540)) << c.level << " " << c.mark << " in landscape";
  }
  // By day there are no floodlights to see.
  Play("Level000");
  EXPECT_FALSE(InView("FloodlightLamps", 540, 960));
}

}  // namespace
}  // namespace freekick
