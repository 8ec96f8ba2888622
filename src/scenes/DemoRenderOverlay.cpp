/*
 * Builds a canvas of widgets in code and keeps it moving. Awake creates the tree and keeps plain
 * pointers to the images and texts that change later; Update then drives the bars, the ring and
 * the counter from the game's time, while the button and the toggle call Clicked and Toggled to
 * rewrite their captions. OnGUI stands apart from the canvas: it lays out its corner again on each
 * call and has its own count of presses.
 */
#include "scenes/DemoRenderOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/sdkscreens/ScreenBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace freekick {
namespace {

using B = engine::ScreenBuilder;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

constexpr Color kPanel{0.06f, 0.09f, 0.16f, 0.8f};
constexpr Color kGold{1.0f, 0.78f, 0.15f, 1};
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

void DemoRenderOverlay::Awake() {
  GameObject& canvas = B::Canvas(gameObject(), 10);

  GameObject& bar = B::Stretch(canvas, "TitleBar", {0, 1}, {1, 1}, {0, -150}, {0, 0});
  B::Fill(bar, kPanel);
  B::Fill(B::Stretch(bar, "Edge", {0, 0}, {1, 0}, {0, 0}, {0, 8}), kGold);
  B::Label(B::Stretch(bar, "Title", {0, 0.45f}, {0.6f, 1}, {40, 0}, {0, -10}), "FREEKICK", 64, kWhite,
           TextAnchor::MiddleLeft)
      .SetFontStyle(engine::Text::FontStyle::Bold);
  B::Label(B::Stretch(bar, "Subtitle", {0, 0}, {0.6f, 0.45f}, {40, 10}, {0, 0}), "RENDER DEMO", 32, kGold,
           TextAnchor::MiddleLeft);
  for (int i = 0; i < 3; ++i) {
    // Offsets run from the title bar's right edge: -320, -170 and -20 for i = 0, 1, 2, so bars 130
    // wide stand 20 apart and fill up from left to right.
    GameObject& back = B::Place(bar, "StarBar", {1, 0.5f}, {130, 34}, {-20 - (2 - i) * 150.0f, 0}, {1, 0.5f});
    B::Fill(back, {0, 0, 0, 0.5f});
    stars_[i] = &B::Fill(B::Stretch(back, "Fill", {0, 0}, {1, 1}, {4, 4}, {-4, -4}), kGold);
    stars_[i]->SetType(engine::Image::Type::Filled);
  }
  GameObject& score = B::Place(canvas, "Score", {1, 1}, {280, 90}, {-20, -170}, {1, 1});
  B::Fill(score, kPanel);
  score_ = &B::Label(score, "0", 48, kWhite);

  // One of each widget.
  GameObject& panel = B::Place(canvas, "Widgets", {0, 1}, {440, 560}, {20, -170}, {0, 1});
  B::Fill(panel, kPanel);
  B::Label(B::Stretch(panel, "Heading", {0, 1}, {1, 1}, {20, -70}, {-20, -10}), "UI WIDGETS", 34, kGold,
           TextAnchor::MiddleLeft);
  GameObject& button = B::Stretch(panel, "Button", {0, 1}, {1, 1}, {20, -160}, {-20, -80});
  B::TextButton(button, {0.10f, 0.45f, 0.85f, 1}, "", 30, kWhite)
      .onClick.Add(this, &DemoRenderOverlay::Clicked);
  // TextButton makes the caption itself, so it is looked up among the button's children; Clicked
  // needs the pointer to change it.
  clicks_ = button.GetComponentInChildren<engine::Text>();
  clicks_->SetText("TAP ME");

  GameObject& toggle = B::Stretch(panel, "Toggle", {0, 1}, {1, 1}, {20, -240}, {-20, -170});
  GameObject& box = B::Place(toggle, "Box", {0, 0.5f}, {60, 60}, {0, 0}, {0, 0.5f});
  B::Fill(box, kWhite);
  engine::Image& check =
      B::Fill(B::Stretch(box, "Check", {0, 0}, {1, 1}, {10, 10}, {-10, -10}), {0.15f, 0.65f, 0.3f, 1});
  auto& t = toggle.AddComponent<engine::Toggle>();
  t.SetTargetGraphic(box.GetComponent<engine::Image>());
  t.SetGraphic(&check);
  t.onValueChanged.Add(this, &DemoRenderOverlay::Toggled);
  toggleText_ = &B::Label(B::Stretch(toggle, "Label", {0, 0}, {1, 1}, {80, 0}, {0, 0}), "SOUND ON", 30,
                          kWhite, TextAnchor::MiddleLeft);

  GameObject& ringBack = B::Place(panel, "Ring", {1, 1}, {70, 70}, {-20, -170}, {1, 1});
  B::Fill(ringBack, {1, 1, 1, 0.2f});
  ring_ = &B::Fill(B::Stretch(ringBack, "Sweep", {0, 0}, {1, 1}), kGold);
  ring_->SetType(engine::Image::Type::Filled);
  ring_->SetFillMethod(engine::Image::FillMethod::Radial360);

  GameObject& view = B::Stretch(panel, "List", {0, 0}, {1, 1}, {20, 20}, {-20, -260});
  B::Fill(view, {1, 1, 1, 0.12f});
  view.AddComponent<engine::Mask>();
  GameObject& content = B::Stretch(view, "Content", {0, 1}, {1, 1});
  auto& rt = engine::RectTransform::Of(content);
  // With the pivot on the top edge, the 560 units of height set below hang down from the top of
  // the view.
  rt.SetPivot({0.5f, 1});
  constexpr int kRows = 10;
  constexpr float kRow = 56;
  rt.SetSizeDelta({0, kRows * kRow});
  for (int i = 0; i < kRows; ++i) {
    // A row fills its 56-unit slot less 3 at the top and bottom: row 0 spans -53 to -3, row 1 -109
    // to -59, which leaves gaps of 6.
    GameObject& row =
        B::Stretch(content, "Row", {0, 1}, {1, 1}, {6, -(i + 1) * kRow + 3}, {-6, -i * kRow - 3});
    B::Fill(row, i % 2 ? Color{1, 1, 1, 0.10f} : Color{1, 1, 1, 0.22f});
    B::Label(row, "SCROLL ROW " + std::to_string(i + 1), 26, kWhite, TextAnchor::MiddleLeft);
  }
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.SetHorizontal(false);
  scroll.SetContent(&rt);
}

void DemoRenderOverlay::Update() {
  // t runs from 0 to 3 every 6 s, and each bar takes its own unit of it. At 3 s t is 1.5 and the
  // bars get 1.5, 0.5 and -0.5: full, half and empty, as long as the fill amount is held between 0
  // and 1.
  const float t = engine::Mathf::Repeat(engine::Time::time() / 6.0f, 1.0f) * 3.0f;
  for (int i = 0; i < 3; ++i) stars_[i]->SetFillAmount(t - static_cast<float>(i));
  ring_->SetFillAmount(engine::Mathf::Repeat(engine::Time::time() / 3.0f, 1.0f));
  // Grows by 37 a second and starts again from 0 after 9999, about 270 s in.
  score_->SetText(std::to_string(static_cast<int>(engine::Time::time() * 37.0f) % 10000));
}

void DemoRenderOverlay::Clicked() {
  clicks_->SetText("TAPPED " + std::to_string(++clickCount_));
}

void DemoRenderOverlay::Toggled(bool on) {
  toggleText_->SetText(on ? "SOUND ON" : "SOUND OFF");
}

void DemoRenderOverlay::OnGUI() {
  if (!showImmediatePass) return;
  // The immediate pass measures from the top left.
  const float k = static_cast<float>(engine::Screen::width()) / 1080.0f;
  // Sizes are given for a screen 1080 wide and scaled by k: at 540 wide the box starts at 310, 145
  // and measures 220 by 75.
  const engine::Rect box{620 * k, 290 * k, 440 * k, 150 * k};
  engine::GUI::Box(box, kPanel);
  engine::GUIStyle label;
  label.fontSize = 26 * k;
  label.textColor = kGold;
  engine::GUI::Label({box.x, box.y + 10 * k, box.width, 50 * k}, "IMMEDIATE PASS", label);
  engine::GUIStyle button;
  button.fontSize = 26 * k;
  button.background = {0.85f, 0.2f, 0.2f, 1};
  // The caption is chosen before the press is read, so a new count shows from the next call on.
  const std::string caption = guiClicks_ ? "PRESSED " + std::to_string(guiClicks_) : "GUI BUTTON";
  if (engine::GUI::Button({box.x + 20 * k, box.y + 65 * k, box.width - 40 * k, 65 * k}, caption, button))
    ++guiClicks_;
}

}  // namespace freekick
