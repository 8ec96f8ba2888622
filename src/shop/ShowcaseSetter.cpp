/*
 * Turns the boots wheel a step at a time and picks the textures for its slots. RotShowcase moves
 * the axis first and the two positions after, then SetSkin sets the wheel to its index and dresses
 * the slots through TextureOfSlot.
 */
#include "shop/ShowcaseSetter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace freekick {
namespace {

int Wrap(int value, int count) {
  if (value < 0) return count - 1;
  if (value >= count) return 0;
  return value;
}

}  // namespace

void ShowcaseSetter::Awake() {
  instance = this;
  RegisterOperation("Left", [this] { Left(); });
  RegisterOperation("Right", [this] { Right(); });
}

void ShowcaseSetter::OnDestroy() {
  // Another showcase may have taken the pointer already, and must keep it.
  if (instance == this) instance = nullptr;
}

void ShowcaseSetter::SetCurrentMat(int value) {
  currentMatR = Wrap(value, static_cast<int>(bootMats.size()));
}

void ShowcaseSetter::SetCurrentIndex(int value) {
  currentIndexR = Wrap(value, static_cast<int>(bootSkins.size()));
}

int ShowcaseSetter::TextureOfSlot(int s) const {
  const int n = static_cast<int>(bootMats.size());
  const int m = static_cast<int>(bootSkins.size());
  const int k = currentIndexR;
  // With 9 slots and 14 textures, index 0 gives e = 4: slots 0 to 4 show textures 0 to 4, and
  // slots 5 to 8 get -4 to -1, which wrap to 10 to 13.
  int e = currentMatR + 4;
  if (e > n - 1) e = currentMatR + 5 - n;
  int t = s;
  if (s <= e) {
    if (k >= 5) t = n + s;
    if (t >= m) t -= m;
  } else {
    if (k <= 4) t = s + k - e - 5;
    if (t < 0) t += m;
  }
  return t;
}

void ShowcaseSetter::SetSkin(int i) {
  const int n = static_cast<int>(bootMats.size());
  if (axis) axis->SetLocalEulerAngles({0, 0, angle * static_cast<float>(i)});
  // Both positions are written before the loop because TextureOfSlot reads them.
  SetCurrentMat(i < n ? i : i - n);
  SetCurrentIndex(i);
  const int m = static_cast<int>(bootSkins.size());
  for (int s = 0; s < n; ++s) {
    const int t = TextureOfSlot(s);
    if (t >= 0 && t < m && bootMats[s]) bootMats[s]->SetMainTexture(bootSkins[t]);
  }
}

engine::Routine ShowcaseSetter::RotShowcase(int d) {
  const float z0 = axis ? axis->localEulerAngles().z : 0.0f;
  const float target = z0 + angle * static_cast<float>(d);
  float step = 0;
  while (step < 1) {
    // Capped at 1 so the last frame lands on the target; angle 40 at speed 80 takes half a second.
    step = std::min(step + speed / angle * engine::Time::deltaTime(), 1.0f);
    if (axis) axis->SetLocalEulerAngles({0, 0, engine::Mathf::LerpUnclamped(z0, target, step)});
    co_await engine::WaitForEndOfFrame();
  }
  SetCurrentIndex(currentIndexR + d);
  SetCurrentMat(currentMatR + d);
  co_await engine::WaitForEndOfFrame();
  SetSkin(currentIndexR);
  co_await engine::WaitForEndOfFrame();
}

}  // namespace freekick
