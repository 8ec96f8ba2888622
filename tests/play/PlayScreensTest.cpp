/*
 * Checks the layout and look of the play scene's screens as they are built for a real level. One
 * test compares the sprites on the pause, win and lose panels by identity; the other projects the
 * ball and the kicker through the main camera and compares them with the screen's edges and the
 * distance label. The second changes the shared screen size and the level's spot before each Play,
 * because Play builds the scene anew from both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"
#include "play/PlaySceneFixture.h"

namespace freekick {
namespace {

class PlayScreensTest : public PlaySceneFixture {
 protected:
  // at(0) throws when the scene has no HudSetter, which ends the test instead of dereferencing
  // nothing.
  HudSetter& Hud() { return *world->FindObjectsOfType<HudSetter>(true).at(0); }
  // Null stands for a missing path, a missing Image or an Image without a sprite. Callers compare
  // raw pointers, so equal means the very same loaded sprite, not one that looks alike.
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
    // The node names derive from the panel's own: PausePanel holds PausePanelFit/PausePanelWindow,
    // with PausePanelTitle inside it.
    const std::string window = name + "Fit/" + name + "Window";
    EXPECT_EQ(SpriteAt(*panel, window), engine::Sprite::Load("UI/panel").get());
    EXPECT_EQ(SpriteAt(*panel, window + "/" + name + "Title"), engine::Sprite::Load("UI/ribbon").get());
  }
  const std::string buttons = "PausePanelFit/PausePanelWindow/";
  const engine::Sprite* resume = SpriteAt(*hud.pausePanel, buttons + "Resume");
  const engine::Sprite* restart = SpriteAt(*hud.pausePanel, buttons + "PauseRestart");
  const engine::Sprite* menu = SpriteAt(*hud.pausePanel, buttons + "PauseMenu");
  // Rules out nulls first, as a missing button would otherwise count as different from the others.
  ASSERT_TRUE(resume && restart && menu);
  EXPECT_NE(resume, restart);
  EXPECT_NE(resume, menu);
  EXPECT_NE(restart, menu);
}

// In both orientations the ball waiting for the kick is whole on screen and the distance label stands
// clear of the kicker, whose parts are projected through the play camera.
TEST_F(PlayScreensTest, TheBallIsWholeOnScreenAndTheDistanceLabelClearOfTheKickerInBothOrientations) {
  struct Case {
    engine::Vector2 size;
    float posX, posZ;  // the level's spot, as fractions of the area the spots lie in
  } cases[] = {{{540, 960}, 0.5f, 0.2f},
               {{960, 540}, 0.5f, 0.2f},
               {{960, 540}, 0.1f, 0.9f},
               {{960, 540}, 0.9f, 0.5f},
               {{540, 960}, 0.1f, 0.9f}};
  for (const Case& c : cases) {
    const engine::Vector2 size = c.size;
    SCOPED_TRACE(std::to_string(size.x) + " " + std::to_string(c.posX) + " " + std::to_string(c.posZ));
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    // Changes the registry's record in place. Play looks up the same record, and the fixture's
    // Unload drops the change after the test.
    LevelManager::Find("Level000")->posX = c.posX;
    LevelManager::Find("Level000")->posZ = c.posZ;
    Play("Level000");
    Seconds(1.2);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const engine::Vector3 ball = Shoot::share->transform().position();
    const engine::Vector3 centre = camera->WorldToScreenPoint(ball);
    // The ball's radius in pixels: a point 0.11 m above the centre is projected too, and the
    // distance between both projections is taken.
    const float radius =
        glm::length(camera->WorldToScreenPoint(ball + engine::Vector3{0, 0.11f, 0}) - centre);
    EXPECT_GT(centre.y - radius, 0);
    EXPECT_LT(centre.y + radius, size.y);
    EXPECT_GT(centre.x - radius, 0);
    EXPECT_LT(centre.x + radius, size.x);

    const engine::Rect label = engine::RectTransform::Of(*world->Find("HudCanvas/Distance")).screenRect();
    // Collects the kicker's whole hierarchy, parents before children. The list grows while it is
    // walked, so the loop goes by index and reads size() afresh; iterators would be invalidated by
    // push_back.
    std::vector<engine::Transform*> parts{&world->Find("KickerAnchor")->transform()};
    for (size_t i = 0; i < parts.size(); ++i) {
      for (size_t c = 0; c < parts[i]->childCount(); ++c) parts.push_back(parts[i]->GetChild(c));
    }
    for (engine::Transform* part : parts) {
      const engine::Vector3 at = camera->WorldToScreenPoint(part->position());
      // Tests the origin of each part, not its mesh, so the parts stand for the kicker's outline
      // only as points.
      EXPECT_FALSE(label.Contains({at.x, at.y})) << part->gameObject().name();
    }
  }
  // The last case already ends in this portrait size; setting it here keeps the end state
  // independent of the order of the table.
  engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace freekick
