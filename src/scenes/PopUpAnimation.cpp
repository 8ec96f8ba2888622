#include "scenes/PopUpAnimation.h"

#include "engine/core/Engine.h"

namespace freekick {

void PopUpAnimation::OnEnable() {
  if (!homeKnown_) home_ = transform().localPosition();
  homeKnown_ = true;
  StartCoroutine(Play());
}

void PopUpAnimation::OnDisable() {
  transform().SetLocalPosition(home_);
}

engine::Routine PopUpAnimation::Play() {
  // Runs on real time: the result screens freeze game time while a last pop-up may still be showing.
  const double start = engine::Time::realtimeAsDouble();
  for (;;) {
    const float t = static_cast<float>((engine::Time::realtimeAsDouble() - start) / seconds);
    if (t >= 1.0f) break;
    const float swell = t < 0.2f ? 0.6f + 2.5f * t : 1.1f - 0.1f * t;
    transform().SetLocalScale({swell, swell, 1});
    transform().SetLocalPosition(home_ + engine::Vector3{0, rise * t, 0});
    co_await engine::NextFrame();
  }
  gameObject().SetActive(false);
}

}  // namespace freekick
