/*
 * Computes the loudness of a note at a given time. The factories put both kinds into one set of
 * fields, Held gives the level as if the note were never let go, and At adds the closing fade and
 * the silence outside the note.
 */
#include "assetgen/Envelope.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The fade that closes a percussive envelope; short enough not to change how a hit sounds.
constexpr float kTailFade = 0.01f;

}  // namespace

Envelope Envelope::Percussive(float attack, float decay, float length) {
  // The minimum attack keeps the division in Held valid and the start free of a jump.
  return Envelope(Kind::kPercussive, std::max(attack, 0.0005f), decay, 0, 0, 0, length);
}

Envelope Envelope::Adsr(float attack, float decay, float sustain, float releaseAt, float release) {
  return Envelope(Kind::kAdsr, std::max(attack, 0.0005f), decay, sustain, std::max(release, 0.002f),
                  releaseAt, releaseAt + std::max(release, 0.002f));
}

float Envelope::Held(float t) const {
  if (t < attack_) return Smooth(t / attack_);
  const float since = t - attack_;
  if (kind_ == Kind::kPercussive) return std::exp(-since / decay_);
  return sustain_ + (1 - sustain_) * std::exp(-since / std::max(decay_, 1e-4f));
}

float Envelope::At(float t) const {
  if (t < 0 || t >= length_) return 0;
  if (kind_ == Kind::kPercussive) {
    // A note shorter than two fades spends its second half fading.
    const float tail = std::min(kTailFade, length_ / 2);
    return Held(t) * Smooth((length_ - t) / tail);
  }
  if (t < releaseAt_) return Held(t);
  // Fades from the level reached at releaseAt_, so a release that begins during the attack does
  // not jump.
  return Held(releaseAt_) * (1 - Smooth((t - releaseAt_) / release_));
}

}  // namespace assetgen
