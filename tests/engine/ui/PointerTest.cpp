/*
 * Feeds pointer input to a small canvas and checks which button or toggle reacts, what tint it
 * shows, and how masks, groups and covering elements change that. The fixture puts one 200x100
 * unit button at the screen's centre and counts its clicks. Tap stands for a whole tap at a pixel,
 * while tests that look at the middle of a press feed each pointer state and Step after it. The
 * counter runs on through a test, so later expectations build on earlier taps.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace engine::test {
namespace {

class PointerTest : public UiFixture {
 protected:
  PointerTest() : canvas(MakeCanvas()), button(MakeButton("Play", canvas, {200, 100}, {0, 0})) {
    button.onClick.Add(&button, [this] { ++clicks; });
  }

  Image& imageOf(Button& b) { return *b.GetComponent<Image>(); }

  GameObject& canvas;
  Button& button;  // 100x50 pixels at (220, 455)
  int clicks = 0;
};

TEST_F(PointerTest, ATapOnTheButtonClicksItAndATapBesideItDoesNot) {
  Step();
  struct Case {
    Vector2 pixel;
    bool clicks;
  };
  // The button covers x 220 to 320 and y 455 to 505. Two taps lie half a pixel inside opposite
  // corners and one half a pixel beyond the right edge, so a hit rect wrong by a pixel there would
  // change a result.
  const Case cases[] = {
      {{270, 480}, true},     {{220.5f, 455.5f}, true}, {{319.5f, 504.5f}, true}, {{219, 480}, false},
      {{320.5f, 480}, false}, {{270, 454}, false},      {{270, 506}, false},      {{10, 10}, false},
  };
  for (const Case& c : cases) {
    const int before = clicks;
    Tap(c.pixel);
    EXPECT_EQ(clicks - before, c.clicks ? 1 : 0) << c.pixel.x << "," << c.pixel.y;
  }
}

TEST_F(PointerTest, WithoutAPresenterNothingIsDrawnAndTapsAndLayoutStillHold) {
  RenderSystem::DetachPresenter();
  Step();
  EXPECT_TRUE(DrawList2D::Frame().quads().empty());
  const std::optional<UiNode> node = world.System<UISystem>().Find(button.gameObject());
  // ASSERT rather than EXPECT, since the lines below dereference node and an empty optional must
  // not be dereferenced.
  ASSERT_TRUE(node.has_value());
  EXPECT_FLOAT_EQ(node->screenRect.x, 220);
  EXPECT_FLOAT_EQ(node->screenRect.width, 100);
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(DrawList2D::Frame().quads().empty());
  RenderSystem::AttachPresenter();
  Step();
  EXPECT_FALSE(DrawList2D::Frame().quads().empty());
}

TEST_F(PointerTest, APressTintsTheButtonAndOnlyAReleaseOverItClicks) {
  Input::FeedPointer(true, {270, 480});
  Step();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(imageOf(button).stateTint(), button.colors().pressed);
  EXPECT_EQ(clicks, 0) << "a click waits for the release";

  // Feeding a held pointer at a new place is a drag. Each state gets its own Step, so press, move
  // and release arrive in separate frames.
  Input::FeedPointer(true, {10, 10});
  Step();
  Input::FeedPointer(false, {10, 10});
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(imageOf(button).stateTint(), button.colors().normal);

  Input::FeedPointer(true, {10, 10});
  Step();
  Input::FeedPointer(true, {270, 480});
  Step();
  Input::FeedPointer(false, {270, 480});
  Step();
  EXPECT_EQ(clicks, 0) << "the press began elsewhere";
}

TEST_F(PointerTest, NonInteractableInactiveOrCoveredButtonsDoNotClick) {
  button.SetInteractable(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(imageOf(button).stateTint(), button.colors().disabled);
  button.SetInteractable(true);
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);

  CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(imageOf(button).stateTint(), button.colors().disabled) << "the group's change shows";
  // Restored so that the next missing click can be put down to the cover and not to the group.
  group.SetInteractable(true);

  // A panel drawn over the button takes the tap, unless its group lets the pointer through.
  GameObject& cover = MakeElement("Cover", canvas, {0.5f, 0.5f}, {1000, 1000});
  // The cover is 500x500 pixels around the button's centre and has an Image but no click handler;
  // being drawn on top is enough to stop the tap.
  cover.AddComponent<Image>();
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  cover.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 2);
  cover.SetActive(false);

  button.gameObject().SetActive(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TheTopMostOfOverlappingButtonsTakesTheTap) {
  int upperClicks = 0;
  // 100 units to the right is 50 pixels, so this one spans x 270 to 370 and the two overlap from
  // 270 to 320.
  Button& upper = MakeButton("Upper", canvas, {200, 100}, {100, 0});  // drawn later, so on top
  auto upperTaps = upper.onClick.Add([&] { ++upperClicks; });
  Tap({300, 480});  // where both are
  EXPECT_EQ(upperClicks, 1);
  EXPECT_EQ(clicks, 0);
  Tap({230, 480});  // only the first
  EXPECT_EQ(clicks, 1);
  // A text on the button is hit first and the click goes up to the button.
  GameObject& caption = MakeElement("Caption", button.gameObject(), {0.5f, 0.5f}, {50, 50}, {-60, 0});
  caption.AddComponent<Image>();
  Tap({240, 480});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ToggleFlipsOnTapAndReportsEachChange) {
  GameObject& go = MakeElement("Music", canvas, {0.5f, 0.5f}, {100, 100}, {0, 400});  // 50x50 at (245, 655)
  go.AddComponent<Image>();
  Toggle& toggle = go.AddComponent<Toggle>();
  GameObject& mark = MakeElement("Check", go, {0.5f, 0.5f}, {80, 80});
  toggle.SetGraphic(&mark.AddComponent<Image>());
  std::vector<bool> changes;
  auto changed = toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });

  EXPECT_TRUE(toggle.isOn());
  Tap({270, 680});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(mark.GetComponent<Image>()->drawColor().a, 0) << "the check mark hides while off";
  Tap({270, 680});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(mark.GetComponent<Image>()->drawColor().a, 1);
  toggle.SetIsOn(true);  // no change, no report
  // Switching off silently makes the next SetIsOn(true) a real change, which is the third report.
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(true);
  EXPECT_EQ(changes, (std::vector<bool>{false, true, true}));
}

TEST_F(PointerTest, ASwitchedOffEventSystemIgnoresTapsAndCancelsAPress) {
  EventSystem& events = world.System<EventSystem>();
  events.SetEnabled(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 0);
  events.SetEnabled(true);
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);

  Input::FeedPointer(true, {270, 480});
  Step();
  EXPECT_TRUE(button.isPressed());
  events.SetEnabled(false);
  // No Step comes in between: disabling the system has to release the button at once.
  EXPECT_FALSE(button.isPressed());
  events.SetEnabled(true);
  Input::FeedPointer(false, {270, 480});
  Step();
  EXPECT_EQ(clicks, 1) << "the press was cancelled";
}

class Screenful : public Behaviour {
 public:
  Screenful() {
    // Registered in the constructor, so the name is there as soon as AddComponent returns the
    // component.
    RegisterOperation("Play", [this] { ++played; });
  }
  int played = 0;
};

TEST_F(PointerTest, AuthoredBindingsCallOperationsByName) {
  GameObject& owner = world.CreateGameObject("Screen");
  Screenful& screen = owner.AddComponent<Screenful>();
  button.BindOperation(screen, "Play");
  Tap({270, 480});
  EXPECT_EQ(screen.played, 1);
  EXPECT_EQ(clicks, 1);
  // The component goes with its owner, so neither reference may be used after this line; the
  // second tap is judged by clicks alone.
  world.DestroyImmediate(&owner);
  Tap({270, 480});
  EXPECT_EQ(clicks, 2) << "the binding went with its target; other handlers still run";
}

TEST_F(PointerTest, AMaskHidesAndShieldsThePartOfAChildOutsideIt) {
  GameObject& window =
      MakeElement("Window", canvas, {0.5f, 0.5f}, {200, 200}, {0, -400});  // (220, 230)-(320, 330)
  window.AddComponent<Mask>();
  int maskedClicks = 0;
  Button& wide = MakeButton("Wide", window, {400, 100}, {0, 0});  // (170, 255)-(370, 305)
  auto wideTaps = wide.onClick.Add([&] { ++maskedClicks; });
  // x = 340 is on Wide, which reaches 370, but past the mask's right edge at 320; x = 300 is
  // inside both.
  Tap({340, 280});
  EXPECT_EQ(maskedClicks, 0);
  Tap({300, 280});
  EXPECT_EQ(maskedClicks, 1);
  Step();
  const Quad2D& drawn = DrawList2D::Frame().quads().back();
  EXPECT_TRUE(drawn.clipped);
  // The clip is the mask's whole rect, not its overlap with Wide, which would be only 50 pixels
  // high.
  ExpectRect(drawn.clip, {220, 230, 100, 100});
}

}  // namespace
}  // namespace engine::test
