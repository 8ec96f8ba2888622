#include "scenes/ResultReveal.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "play/StarSound.h"

namespace freekick {

void ResultReveal::OnEnable() {
  for (engine::Toggle* star : stars) star->transform().SetLocalScale({0, 0, 1});
  StartCoroutine(Reveal());
}

engine::Routine ResultReveal::Reveal() {
  // The result has been written into the screen by the time it shows; wait a frame for it.
  co_await engine::NextFrame();
  for (engine::Toggle* star : stars) {
    co_await engine::WaitForSecondsRealtime(interval);
    star->transform().SetLocalScale({1, 1, 1});
    if (sounds) sounds->PlaySound(star->isOn());
  }
  for (engine::Text* reward : rewards) {
    if (!reward->gameObject().activeInHierarchy()) continue;
    co_await engine::WaitForSecondsRealtime(interval);
    if (sounds) sounds->PlaySound(reward->text());
  }
}

}  // namespace freekick
