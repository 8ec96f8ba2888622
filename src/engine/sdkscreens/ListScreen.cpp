/*
 * Builds the frame of a scrolling list screen and keeps its rows in step with what the subclass
 * reports. LateUpdate polls Refresh each frame, shows or hides the canvas, and adds rows to a pool
 * that grows but never shrinks. The Close button and Escape both end in onClose, which has to make
 * Refresh report hidden, because nothing here closes the screen directly.
 */
#include "engine/sdkscreens/ListScreen.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/sdkscreens/ScreenBuilder.h"
#include "engine/sdkscreens/SdkScreenStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

using B = ScreenBuilder;
using S = SdkScreenStyle;

void ListScreen::Awake() {
  canvas_ = &B::Canvas(gameObject(), kSortingOrder);
  GameObject& panel = B::Stretch(*canvas_, "Panel", {0, 0}, {1, 1});
  B::Fill(panel, S::kPanel);
  GameObject& bar = B::Stretch(panel, "TitleBar", {0, 1}, {1, 1}, {0, -200}, {0, 0});
  B::Fill(bar, S::kAccent);
  B::Fill(B::Stretch(bar, "Edge", {0, 0}, {1, 0}, {0, 0}, {0, 8}), S::kGold);
  title_ = &B::Label(B::Stretch(bar, "Title", {0, 0}, {1, 1}, {40, 0}, {-240, 0}), "", S::kTitle,
                     Color::White(), TextAnchor::MiddleLeft);
  close_ = &B::Place(bar, "Close", {1, 0.5f}, {180, 120}, {-40, 0}, {1, 0.5f});
  B::TextButton(*close_, S::kInk, "CLOSE", S::kSmall, Color::White()).onClick.Add(this, &ListScreen::Closed);

  viewport_ = &B::Stretch(panel, "Viewport", {0, 0}, {1, 1}, {40, 40}, {-40, -240});
  // The viewport's own graphic is what takes the drags; the mask keeps it from showing.
  B::Fill(*viewport_, S::kPanel);
  viewport_->AddComponent<Mask>().SetShowMaskGraphic(false);
  GameObject& content = B::Stretch(*viewport_, "Content", {0, 1}, {1, 1});
  content_ = &RectTransform::Of(content);
  // With the pivot at the top, a change of height extends the content downwards and leaves the
  // first row in place.
  content_->SetPivot({0.5f, 1});
  scroll_ = &viewport_->AddComponent<ScrollRect>();
  scroll_->SetHorizontal(false);
  scroll_->SetContent(content_);
  empty_ = &B::Label(*viewport_, "NOTHING YET", S::kBody, S::kMuted);
  canvas_->SetActive(false);
}

bool ListScreen::showing() const {
  return canvas_ && canvas_->activeSelf();
}
Rect ListScreen::closeRect() const {
  return RectTransform::Of(*close_).screenRect();
}
Rect ListScreen::listRect() const {
  return RectTransform::Of(*viewport_).screenRect();
}

void ListScreen::Update() {
  // While hidden the key is left unused for others.
  if (!showing() || !Input::GetKeyDown(KeyCode::Escape)) return;
  Input::UseKey(KeyCode::Escape);
  Closed();
}

void ListScreen::LateUpdate() {
  const Poll p = Refresh();
  if (p.show != showing()) {
    canvas_->SetActive(p.show);
    // Each opening starts at the top.
    if (p.show) scroll_->SetVerticalNormalizedPosition(1);
  }
  // A hidden poll leaves rows_ and the row widgets alone, so reopening with the same data needs no
  // refill.
  if (!p.show) return;
  title_->SetText(p.title);
  const bool resized = p.rows != rows_;
  rows_ = p.rows;
  while (static_cast<int>(pool_.size()) < rows_) {
    const auto i = static_cast<float>(pool_.size());
    // Each row takes 170 units less a margin of 6 above and below: row 0 spans -6 to -164, row 1
    // spans -176 to -334.
    GameObject& row = B::Stretch(content_->gameObject(), "Row", {0, 1}, {1, 1},
                                 {0, -(i + 1) * kRowHeight + 6}, {0, -i * kRowHeight - 6});
    B::Fill(row, pool_.size() % 2 ? Color{0.92f, 0.93f, 0.95f, 1} : Color::White());
    // Runs once per row in index order, which lets subclasses keep their widgets in a parallel
    // vector.
    BuildRow(row);
    pool_.push_back(&row);
  }
  // Surplus rows are only switched off, ready for a longer list later.
  for (size_t i = 0; i < pool_.size(); ++i) pool_[i]->SetActive(static_cast<int>(i) < rows_);
  if (resized) content_->SetSizeDelta({0, static_cast<float>(rows_) * kRowHeight});
  empty_->gameObject().SetActive(rows_ == 0);
  // Refresh has already stored the new view by now, so FillRow reads current data.
  if (p.changed || resized) {
    for (int i = 0; i < rows_; ++i) FillRow(i);
  }
}

void ListScreen::Closed() {
  if (onClose) onClose();
}

}  // namespace engine
