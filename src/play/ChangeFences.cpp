/*
 * Slides a material's texture offset through the entries of offsets on a timer. Start picks a
 * random entry and launches Loop, which calls NextFence after each wait; that advances the index
 * and starts a Slide.
 */
#include "play/ChangeFences.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"

namespace freekick {

void ChangeFences::SetCurrentFence(int index) {
  const int count = static_cast<int>(offsets.size());
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  // With no offsets, an index of -1 is still -1 after both wraps; the clamp makes it 0.
  currentFence_ = std::max(0, index);
}

void ChangeFences::Start() {
  if (offsets.empty()) return;
  SetCurrentFence(engine::Random::Looks().Range(0, static_cast<int>(offsets.size())));
  if (mat) mat->SetMainTextureOffset({0, offsets[static_cast<size_t>(currentFence_)]});
  StartCoroutine(Loop());
}

engine::Routine ChangeFences::Loop() {
  while (work) {
    co_await engine::WaitForSeconds(time);
    NextFence();
  }
  co_await engine::WaitForEndOfFrame();
}

void ChangeFences::NextFence() {
  if (offsets.empty()) return;
  SetCurrentFence(currentFence_ + 1);
  // Two slides at once would both write the offset. The new one starts from wherever the old one
  // stopped.
  if (slide_) StopCoroutine(slide_);
  slide_ = StartCoroutine(Slide(offsets[static_cast<size_t>(currentFence_)]));
}

engine::Routine ChangeFences::Slide(float target) {
  if (!mat) co_return;
  const engine::Vector2 origin = mat->mainTextureOffset();
  const engine::Vector2 to{0, target};
  const float distance = glm::length(to - origin);
  float progress = distance > 0 ? 0.0f : 1.0f;
  while (true) {
    // Turns units per second into a share of the way: at speed 5 and distance 0.5, a frame of 0.02
    // s adds 0.2.
    if (distance > 0) progress = std::min(1.0f, progress + speed / distance * engine::Time::deltaTime());
    mat->SetMainTextureOffset(origin + (to - origin) * progress);
    if (progress >= 1) break;
    co_await engine::NextFrame();
  }
  slide_ = {};
}

}  // namespace freekick
