#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "assetgen/Envelope.h"
#include "assetgen/Filter.h"
#include "assetgen/Sound.h"

namespace assetgen {

// Sound sources: oscillators, noise, plucked strings and struck bodies.
class Synth {
 public:
  enum class Wave { kSine, kTriangle, kSaw, kSquare };
  enum class Colour { kWhite, kPink };

  struct Partial {
    float ratio;      // frequency relative to the fundamental
    float amplitude;  // relative level
    float decay;      // seconds for the partial to fall by 1/e
  };

  static float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

  // An oscillator whose frequency may follow fn(time); band-limited so high notes stay clean.
  static Sound Tone(const std::function<float(float)>& frequency, Wave wave, const Envelope& env,
                    float startPhase = 0);
  static Sound Tone(float frequency, Wave wave, const Envelope& env, float startPhase = 0) {
    return Tone([frequency](float) { return frequency; }, wave, env, startPhase);
  }
  // Several slightly detuned saws: a wide, warm voice for pads and brass.
  static Sound Supersaw(float frequency, int voices, float detuneCents, const Envelope& env, uint32_t seed);
  static Sound Noise(float seconds, Colour colour, uint32_t seed);
  // Noise lasting as long as the envelope and shaped by it.
  static Sound Burst(const Envelope& env, Colour colour, uint32_t seed);
  // A filtered burst: slaps, clicks, hats and rushes of air.
  static Sound Hiss(const Envelope& env, Filter::Type type, float hz, float q, uint32_t seed,
                    Colour colour = Colour::kWhite) {
    return Filter::Filtered(Burst(env, colour, seed), type, hz, q);
  }
  // A sine falling from `from` to `to` Hz with time constant `drop`: the body of every thud and kick.
  static Sound Thump(float from, float to, float drop, const Envelope& env);
  // A plucked string (Karplus-Strong); `brightness` in 0..1.
  static Sound Pluck(float frequency, float seconds, float brightness, uint32_t seed);
  // A struck body made of decaying sine partials (bells, posts, chimes).
  static Sound Struck(float frequency, float seconds, const std::vector<Partial>& partials);
  // Two-operator FM with a decaying modulation index, for electric-piano and bell colours.
  static Sound Fm(float frequency, float ratio, float index, float indexDecay, const Envelope& env);
};

}  // namespace assetgen
