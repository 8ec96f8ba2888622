#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"
#include "scenes/UiKit.h"
#include "scenes/WheelFace.h"

namespace freekick {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

// The colour drawn at a pixel: the last quad that covers it.
engine::Color ColourAt(const engine::DrawList2D& list, engine::Vector2 p) {
  engine::Color found{0, 0, 0, 0};
  for (const engine::Quad2D& q : list.quads()) {
    if (p.x >= q.min.x && p.x < q.max.x && p.y >= q.min.y && p.y < q.max.y) found = q.color;
  }
  return found;
}

// The face follows its object's turn: a label placed at a sector's middle in the wheel's own space lands
// on that sector's colour at any angle, so what the player reads is what the pointer's trigger reads.
TEST(WheelFaceTest, SectorColoursTurnWithTheWheelsChildren) {
  engine::World world;
  engine::GameObject& canvas = ui::Canvas(world, "Canvas");
  engine::GameObject& wheel = ui::Element(canvas, "Wheel", {0.5f, 0.5f}, {600, 600});
  auto& face = wheel.AddComponent<WheelFace>();
  face.hubRadius = 0;
  for (int k = 0; k < 12; ++k) face.sectorColors.push_back(k == 1 ? kRed : kBlue);
  // Sector 1 is the first clockwise from the top.
  engine::GameObject& sector = ui::Element(wheel, "1", {0.5f, 0.5f}, {0, 0});
  sector.transform().SetLocalEulerAngles({0, 0, -30});
  engine::GameObject& label = ui::Element(sector, "Label", {0.5f, 0.5f}, {2, 2}, {0, 200});
  for (float angle : {0.0f, 10.0f, 47.0f, 130.0f, 275.0f}) {
    wheel.transform().SetLocalEulerAngles({0, 0, angle});
    world.Step(1.0 / 60);
    engine::UISystem& ui = world.System<engine::UISystem>();
    const engine::Rect spot = ui.Find(label)->screenRect;
    engine::DrawList2D list;
    ui.Populate(list);
    const engine::Color at = ColourAt(list, {spot.x + spot.width / 2, spot.y + spot.height / 2});
    EXPECT_EQ(at.r, 1) << "wheel at " << angle;
  }
}

}  // namespace
}  // namespace freekick
