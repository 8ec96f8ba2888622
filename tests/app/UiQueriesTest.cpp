/*
 * Builds a small menu scene and checks how scripts see and touch it: tap by name or by screen
 * fraction, visible and text. Taps are counted in a global that the button raises and a clicks
 * query reads back, so the whole path from script line to button handler is covered. The menu also
 * holds elements that are hidden in different ways, each a separate case for the visible query.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameQueries.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace freekick {
namespace {

using namespace engine;

// Global because the scene builder is a plain function and the clicks query captures nothing; the
// fixture's constructor sets it back to 0.
int g_clicks = 0;

// Adds a UI child to parent; the position is relative to the parent, so nested elements move with
// it.
GameObject& Element(World& w, const std::string& name, GameObject& parent, Vector2 size, Vector2 position) {
  GameObject& go = w.CreateGameObject(name, &parent.transform());
  RectTransform& rt = RectTransform::Of(go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return go;
}

// A menu with a play button (its caption on a child), and elements that exist but cannot be seen.
void BuildMenu(World& w) {
  GameObject& canvas = w.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& play = Element(w, "PlayButton", canvas, {300, 120}, {0, -200});
  play.AddComponent<Image>();
  play.AddComponent<Button>().onClick.Add(&play, [] { ++g_clicks; });
  // As large as the button and on top of it, so a tap on the button meets the caption first.
  Element(w, "Caption", play, {300, 120}, {0, 0}).AddComponent<Text>().SetText("Play");
  Element(w, "Away", canvas, {100, 100}, {2000, 0}).AddComponent<Image>();
  Element(w, "Ghost", canvas, {100, 100}, {-300, 300}).AddComponent<Image>().SetColor({1, 1, 1, 0});
  GameObject& faded = Element(w, "Faded", canvas, {100, 100}, {300, 300});
  faded.AddComponent<CanvasGroup>().SetAlpha(0);
  // Opaque in itself: only the alpha 0 of the group on its parent hides it.
  Element(w, "InFaded", faded, {50, 50}, {0, 0}).AddComponent<Image>();
  Element(w, "Hidden", canvas, {100, 100}, {0, 0}).SetActive(false);
  // On screen, but one child lies wholly outside the window's mask and one partly.
  GameObject& window = Element(w, "Window", canvas, {200, 200}, {0, 500});
  // The window is 200 high and so reaches 100 above its middle. Clipped spans 200 to 300 and is
  // cut off whole, while Peeking spans 70 to 170 and shows its lowest 30.
  window.AddComponent<Mask>();
  Element(w, "Clipped", window, {100, 100}, {0, 250}).AddComponent<Image>();
  Element(w, "Peeking", window, {100, 100}, {0, 120}).AddComponent<Image>();
  // Not a UI element: it has no rectangle or graphic to test, and still counts as visible.
  w.CreateGameObject("Ball");
}

class UiQueriesTest : public ::testing::Test {
 protected:
  // Queries and scenes are registered with static calls, so once for the whole suite is enough.
  static void SetUpTestSuite() {
    RegisterGameQueries();
    ScenarioRunner::RegisterQuery(
        "clicks", {false,
                   [](const std::string&) -> std::optional<std::string> { return std::to_string(g_clicks); },
                   {}});
    SceneManager::Register("UiMenuTest", 90, BuildMenu);
  }
  UiQueriesTest() {
    // Fixes the screen size before a scene is loaded, since fractions in tap and the on-screen
    // test depend on it.
    Screen::SetSize(540, 960);
    Input::Reset();
    g_clicks = 0;
  }

  int Run(const std::string& text) {
    // The runner lives for one call, but the app stays, so a later Run continues in the scene an
    // earlier one loaded.
    std::istringstream script(text);
    ScenarioRunner runner(app, out, err);
    return runner.Run(script);
  }

  App app{std::make_unique<HeadlessBackend>()};
  std::ostringstream out, err;
};

TEST_F(UiQueriesTest, TapByNameClicksTheNamedButton) {
  const int code =
      Run("scene UiMenuTest\n"
          "expect clicks == 0\n"
          "tap PlayButton\n"
          "expect clicks == 1\n"
          "tap Caption\n"  // the caption lies on the button: the click goes up to it
          "expect clicks == 2\n"
          "tap 0.5 0.9\n"  // nowhere near it
          "expect clicks == 2\n");
  EXPECT_EQ(code, 0) << out.str() << err.str();
}

TEST_F(UiQueriesTest, VisibleMeansActiveOnScreenAndNotTransparent) {
  const int code =
      Run("scene UiMenuTest\n"
          "expect visible PlayButton == true\n"
          "expect visible Canvas/PlayButton/Caption == true\n"
          "expect visible Away == false\n"
          "expect visible Ghost == false\n"
          "expect visible InFaded == false\n"
          "expect visible Hidden == false\n"
          "expect visible Clipped == false\n"
          "expect visible Peeking == true\n"
          "expect visible Ball == true\n"
          "expect visible Nobody == false\n");
  EXPECT_EQ(code, 0) << out.str() << err.str();
}

TEST_F(UiQueriesTest, TextReadsTheObjectsOrItsChildsText) {
  const int code =
      Run("scene UiMenuTest\n"
          "expect text PlayButton == Play\n"
          "expect text Caption == Play\n");
  EXPECT_EQ(code, 0) << out.str() << err.str();
  // Asked directly, since a script would only show a failed expectation: an object without text
  // and an object that does not exist both give no value.
  EXPECT_EQ(ScenarioRunner::queries().at("text").get("Away"), std::nullopt);
  EXPECT_EQ(ScenarioRunner::queries().at("text").get("Nobody"), std::nullopt);
}

TEST_F(UiQueriesTest, TappingWhatCannotBeSeenIsAScriptError) {
  EXPECT_EQ(Run("scene UiMenuTest\ntap Hidden\n"), 2);
  // The error is also printed to out as JSON, where the quotes around the name are escaped, hence
  // the backslashes in the searched text.
  EXPECT_NE(out.str().find("no visible UI object named \\\"Hidden\\\""), std::string::npos) << out.str();
  // Clipped is active and lies in the scene still loaded, but the mask hides it, so it cannot be
  // tapped either.
  EXPECT_EQ(Run("tap Clipped\n"), 2);
}

}  // namespace
}  // namespace freekick
