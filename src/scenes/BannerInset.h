#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class RectTransform;
class SdkScreens;
}  // namespace engine

namespace freekick {

// Keeps the elements along the bottom edge (the map's bottom bar and quests button) above the banner
// while one shows there, so the advert never covers a control.
class BannerInset : public engine::Behaviour {
 public:
  std::vector<engine::RectTransform*> lifted;

  void Start() override;
  void LateUpdate() override;

 private:
  float Inset() const;

  engine::Canvas* canvas_ = nullptr;
  engine::SdkScreens* screens_ = nullptr;
  engine::Object::LifeToken screensLife_;
  std::vector<engine::Vector2> rest_;
  float applied_ = -1;
};

// Puts a BannerInset on `holder` that lifts `elements` (missing ones are left out).
void LiftAboveBanner(engine::GameObject& holder, std::initializer_list<engine::GameObject*> elements);

}  // namespace freekick
