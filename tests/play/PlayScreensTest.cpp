#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/PlaySceneFixture.h"

namespace freekick {
namespace {

class PlayScreensTest : public PlaySceneFixture {
 protected:
  HudSetter& Hud() { return *world->FindObjectsOfType<HudSetter>(true).at(0); }
  static const engine::Sprite* SpriteAt(engine::GameObject& root, const std::string& path) {
    engine::Transform* at = root.transform().Find(path);
    if (!at) return nullptr;
    auto* image = at->gameObject().GetComponent<engine::Image>();
    return image ? image->sprite().get() : nullptr;
  }
};

// The pause, win and lose screens are the map's framed windows with their title ribbons, and the pause
// screen's Resume stands apart from Restart and Map.
TEST_F(PlayScreensTest, PlayScreensWearTheMapsWindowAndTheirButtonsDiffer) {
  Play("Level000");
  HudSetter& hud = Hud();
  for (engine::GameObject* panel : {hud.pausePanel, hud.winPanel, hud.losePanel}) {
    const std::string name = panel->name();
    SCOPED_TRACE(name);
    const std::string window = name + "Fit/" + name + "Window";
    EXPECT_EQ(SpriteAt(*panel, window), engine::Sprite::Load("UI/panel").get());
    EXPECT_EQ(SpriteAt(*panel, window + "/" + name + "Title"), engine::Sprite::Load("UI/ribbon").get());
  }
  const std::string buttons = "PausePanelFit/PausePanelWindow/";
  const engine::Sprite* resume = SpriteAt(*hud.pausePanel, buttons + "Resume");
  const engine::Sprite* restart = SpriteAt(*hud.pausePanel, buttons + "PauseRestart");
  const engine::Sprite* menu = SpriteAt(*hud.pausePanel, buttons + "PauseMenu");
  ASSERT_TRUE(resume && restart && menu);
  EXPECT_NE(resume, restart);
  EXPECT_NE(resume, menu);
  EXPECT_NE(restart, menu);
}

}  // namespace
}  // namespace freekick
