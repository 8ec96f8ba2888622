#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}

namespace freekick {

// Slides the advertising boards' strip to its next panel every few seconds (texture offset).
class DemoBoardScroller : public engine::Behaviour {
 public:
  DemoBoardScroller(std::shared_ptr<engine::Material> material, int panels = 6, float period = 2.5f)
      : material_(std::move(material)), panels_(panels), period_(period) {}
  void Update() override;

 private:
  std::shared_ptr<engine::Material> material_;
  int panels_;
  float period_;
  float clock_ = 0;
  int panel_ = 0;
};

}  // namespace freekick
