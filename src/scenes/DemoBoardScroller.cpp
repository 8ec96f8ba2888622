#include "scenes/DemoBoardScroller.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace freekick {

void DemoBoardScroller::Update() {
  constexpr float kSlide = 0.35f;
  clock_ += engine::Time::deltaTime();
  if (clock_ >= period_) {
    clock_ -= period_;
    panel_ = (panel_ + 1) % panels_;
  }
  // The strip repeats, so the slide from the last panel runs on into the first.
  const float t = engine::Mathf::SmoothStep(0, 1, clock_ / kSlide);
  const float y = (static_cast<float>(panel_) - 1 + t) / static_cast<float>(panels_);
  material_->SetMainTextureOffset({0, engine::Mathf::Repeat(y, 1.0f)});
}

}  // namespace freekick
