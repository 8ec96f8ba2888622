#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/BackClose.h"
#include "scenes/BackKey.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

class BackKeyTest : public testing_support::TestWorld {
 protected:
  // A full-screen panel on `canvas` whose close button records its name; starts closed.
  engine::GameObject& Panel(engine::GameObject& canvas, const std::string& name) {
    engine::GameObject& panel = ui::Stretch(canvas, name);
    ui::Panel(panel, engine::Color::Black());
    engine::Button& close =
        ui::TextButton(panel, name + "Close", "x", {1, 1}, {100, 100}, {-60, -60}, engine::Color::White());
    close.onClick.Add(&panel, [this, &panel, name] {
      closed.push_back(name);
      panel.SetActive(false);
    });
    panel.AddComponent<BackClose>().button = &close;
    panel.SetActive(false);
    return panel;
  }
  std::vector<std::string> closed;
};

// The top-most panel in drawing order closes first, whatever the order they were shown in; with none
// shown the scene's own step runs; over an SDK screen the key is not the game's.
TEST_F(BackKeyTest, BackClosesTheTopMostPanelThenRunsTheScenesStep) {
  engine::GameObject& canvas = ui::Canvas(world, "Panels", 10);
  engine::GameObject& under = Panel(canvas, "Under");
  engine::GameObject& over = Panel(canvas, "Over");
  auto& back = world.CreateGameObject("Back").AddComponent<BackKey>();
  int nothing = 0;
  back.OnNothingToClose.Add(&back, [&nothing] { ++nothing; });
  Frames(1);

  over.SetActive(true);
  under.SetActive(true);
  Frames(1);
  back.Back();
  back.Back();
  EXPECT_EQ(closed, (std::vector<std::string>{"Over", "Under"}));
  EXPECT_EQ(nothing, 0);
  back.Back();
  EXPECT_EQ(nothing, 1);

  under.SetActive(true);
  engine::GameObject& sdk = ui::Canvas(world, "SdkScreen", 950);
  ui::Panel(ui::Stretch(sdk, "SdkBackdrop"), engine::Color::Black());
  Frames(1);
  back.Back();
  EXPECT_EQ(closed.size(), 2u);
  EXPECT_EQ(nothing, 1);
  sdk.SetActive(false);
  back.Back();
  EXPECT_EQ(closed.back(), "Under");

  // The key itself: one press closes one panel and is used up for the rest of the frame.
  over.SetActive(true);
  under.SetActive(true);
  Frames(1);
  engine::Input::FeedKey(engine::KeyCode::Escape);
  engine::Input::BeginFrame();
  world.Step(kFrame);
  EXPECT_EQ(closed.back(), "Over");
  EXPECT_TRUE(under.activeSelf());
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
}

}  // namespace
}  // namespace freekick
