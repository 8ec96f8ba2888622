/*
 * Draws each achievement as a row with a mark, its id, a progress bar and a percentage. The base
 * class calls BuildRow once for each new row and FillRow when the contents change. The two meet in
 * widgets_, where entry i belongs to row i.
 */
#include "engine/sdkscreens/AchievementsScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/sdkscreens/ScreenBuilder.h"
#include "engine/sdkscreens/SdkScreenStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

using B = ScreenBuilder;
using S = SdkScreenStyle;

void AchievementsScreen::BuildRow(GameObject& row) {
  RowWidgets w{};
  GameObject& mark = B::Place(row, "Mark", {0, 0.5f}, {96, 96}, {30, 0}, {0, 0.5f});
  w.mark = &B::Fill(mark, S::kButton);
  w.markText = &B::Label(mark, "", S::kBody, Color::White());
  w.id = &B::Label(B::Stretch(row, "Id", {0, 0.5f}, {1, 1}, {160, 0}, {-200, -10}), "", S::kBody, S::kInk,
                   TextAnchor::MiddleLeft);
  GameObject& bar = B::Stretch(row, "Bar", {0, 0.5f}, {1, 0.5f}, {160, -40}, {-200, -18});
  B::Fill(bar, S::kButton);
  w.fill = &B::Fill(B::Stretch(bar, "Fill", {0, 0}, {1, 1}), S::kGold);
  w.fill->SetType(Image::Type::Filled);
  w.percent = &B::Label(B::Stretch(row, "Percent", {1, 0}, {1, 1}, {-180, 0}, {-30, 0}), "", S::kBody,
                        S::kInk, TextAnchor::MiddleRight);
  // Appending keeps widgets_ in step with the base class's row pool, which also grows by one after
  // each BuildRow.
  widgets_.push_back(w);
}

void AchievementsScreen::FillRow(int index) {
  const AchievementRow& a = view().rows[static_cast<size_t>(index)];
  RowWidgets& w = widgets_[static_cast<size_t>(index)];
  // Unlocked counts as full whatever the stored progress; a locked row at 150 is clamped to a full
  // bar but keeps its "?".
  const float progress = a.unlocked ? 1.0f : Mathf::Clamp01(static_cast<float>(a.progress / 100.0));
  w.mark->SetColor(a.unlocked ? S::kGood : S::kButton);
  w.markText->SetText(a.unlocked ? "OK" : "?");
  w.markText->SetColor(a.unlocked ? Color::White() : S::kMuted);
  w.id->SetText(a.id);
  w.fill->SetFillAmount(progress);
  w.fill->SetColor(a.unlocked ? S::kGood : S::kGold);
  // Rounded down, so a locked achievement at 99.9 reads 99% and not 100%.
  w.percent->SetText(std::to_string(static_cast<int>(std::floor(progress * 100))) + "%");
}

}  // namespace engine
