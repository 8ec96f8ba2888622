#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// A world with a screen canvas on a 540x960 screen (half the 1080x1920 reference, so one canvas unit
// is half a pixel), stepped one 1/60 s frame at a time with the pointer fed as a player would. A
// presenter is attached, as a window would, so every frame fills the draw list the tests read.
class UiFixture : public testing_support::TestWorld {
 protected:
  UiFixture() {
    RenderSystem::AttachPresenter();
    Input::Reset();
    Screen::SetSize(540, 960);
    DrawList2D::Frame().Clear();
  }
  ~UiFixture() override {
    Input::Reset();
    Screen::SetSize(540, 960);
    DrawList2D::Frame().Clear();
    RenderSystem::DetachPresenter();
  }

  GameObject& MakeCanvas(const std::string& name = "Canvas") {
    GameObject& go = world.CreateGameObject(name);
    go.AddComponent<Canvas>();
    return go;
  }

  // An element anchored at one point of its parent.
  GameObject& MakeElement(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 size,
                          Vector2 position = {0, 0}, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject& go = world.CreateGameObject(name, &parent.transform());
    RectTransform& rt = RectTransform::Of(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return go;
  }

  Button& MakeButton(const std::string& name, GameObject& parent, Vector2 size, Vector2 position) {
    GameObject& go = MakeElement(name, parent, {0.5f, 0.5f}, size, position);
    go.AddComponent<Image>();
    return go.AddComponent<Button>();
  }

  // One frame as the app runs it; the draw list holds this frame's quads afterwards (no renderer
  // clears it here).
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      DrawList2D::Frame().Clear();
      Input::BeginFrame();
      Frames(1);
    }
  }

  void Tap(Vector2 pixel) {
    Input::FeedPointer(true, pixel);
    Step();
    Input::FeedPointer(false, pixel);
    Step();
  }

  // Press, move in `steps` frames, release.
  void Drag(Vector2 from, Vector2 to, int steps) {
    Input::FeedPointer(true, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      Input::FeedPointer(true, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    Input::FeedPointer(false, to);
    Step();
  }
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::test
