/*
 * Shows a padlock over a locked map node and answers touches on it with a sound, a hint and a
 * shake. The padlock is updated only when the node is enabled, while each touch reads the level's
 * state again.
 */
#include "scenes/NodeLock.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"
#include "play/LevelInfo.h"

namespace freekick {

void NodeLock::OnEnable() {
  // A level that is locked but was played before shows no padlock, yet Touched still refuses it.
  if (level && lockIcon) lockIcon->SetActive(!level->unlock() && !level->played());
}

void NodeLock::Touched() {
  if (!level || level->unlock()) return;
  if (refusal) refusal->Play();
  if (hint && hintHolder) {
    engine::GameObject& holder = *hintHolder;
    hint->SetText(Phrase::WithVar(217, std::to_string(openedBy)));
    holder.transform().SetPosition(transform().position());
    // Shown afresh, so its own timer starts again from this touch.
    holder.SetActive(false);
    holder.SetActive(true);
  }
  // A second shake started midway would store a shifted position as `home_` and leave the node
  // there.
  if (!shaking_) StartCoroutine(Shake());
}

engine::Routine NodeLock::Shake() {
  shaking_ = true;
  home_ = transform().localPosition();
  constexpr float kSeconds = 0.35f;
  for (float t = 0; t < kSeconds; t += engine::Time::unscaledDeltaTime()) {
    const float fade = 1 - t / kSeconds;
    transform().SetLocalPosition(home_ + engine::Vector3{24 * fade * std::sin(t * 70), 0, 0});
    co_await engine::NextFrame();
  }
  transform().SetLocalPosition(home_);
  shaking_ = false;
}

}  // namespace freekick
