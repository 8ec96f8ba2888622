/*
 * Fills new Sound buffers sample by sample, either from a running phase or from time directly.
 * Tone is the shared oscillator: Supersaw layers it and Thump bends its pitch. Burst shapes the
 * output of Noise, while Pluck, Struck and Fm compute their own samples. Randomness comes from an
 * Rng seeded by the caller.
 */
#include "assetgen/Synth.h"

#include <algorithm>
#include <cmath>

#include "assetgen/Rng.h"

namespace assetgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Polynomial correction of a step discontinuity, which removes most aliasing of saw and square.
double PolyBlep(double t, double dt) {
  // Just after the wrap the result runs from -1 to 0, and just before it from 0 to 1. For a saw
  // this pulls both sides of the jump to zero. With dt = 0 neither branch is taken for a phase in
  // 0..1, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

Sound Synth::Tone(const std::function<float(float)>& frequency, Wave wave, const Envelope& env,
                  float startPhase) {
  Sound out(env.length());
  // Keeps the fraction only, so -0.25 starts at 0.75.
  double phase = startPhase - std::floor(startPhase);
  // Starts the integrator where the wave should be at this phase, -1 at 0 and 1 at 0.5, which
  // avoids an offset at the onset.
  double triangle = phase < 0.5 ? -1 + 4 * phase : 3 - 4 * phase;
  // The pitch is looked up every few samples and interpolated between: modulation stays far
  // below the rate, and a voice costs a fraction of the time.
  constexpr size_t kStep = 16;
  double dtFrom = frequency(0) / Sound::kRate;
  double dtTo = dtFrom;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / Sound::kRate;
    if (i % kStep == 0) {
      // Each segment begins at the value the last one ended on, so the pitch has no steps.
      dtFrom = dtTo;
      dtTo = frequency(static_cast<float>(i + kStep) / Sound::kRate) / Sound::kRate;
    }
    const double blend = static_cast<double>(i % kStep) / kStep;
    // The upper limit stays below half the sample rate, and as dt is below 1 a single subtraction
    // is enough to wrap the phase.
    const double dt = std::clamp(dtFrom + (dtTo - dtFrom) * blend, 0.0, 0.49);
    double v = 0;
    switch (wave) {
      case Wave::kSine:
        v = std::sin(kTwoPi * phase);
        break;
      case Wave::kSaw:
        v = 2 * phase - 1 - PolyBlep(phase, dt);
        break;
      case Wave::kSquare:
      case Wave::kTriangle: {
        // The square jumps up at phase 0 and down at 0.5, so the second correction uses a phase
        // shifted by half a cycle.
        v = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        // Over half a cycle the sum adds 0.5 * 4 = 2, which takes the triangle from -1 to 1; the
        // small leak lets any drift die away.
        if (wave == Wave::kTriangle) {
          // A leaky integral of the square is a band-limited triangle.
          triangle = dt * 4 * v + (1 - dt * 0.05) * triangle;
          v = triangle;
        }
        break;
      }
    }
    out[i] = static_cast<float>(v) * env.At(t);
    phase += dt;
    if (phase >= 1) phase -= 1;
  }
  return out;
}

Sound Synth::Supersaw(float frequency, int voices, float detuneCents, const Envelope& env, uint32_t seed) {
  Rng rng(seed);
  Sound out(env.length());
  // Each voice is mixed at 1 / sqrt(voices), since unrelated phases add in power rather than
  // amplitude: four voices play at 0.5 each.
  for (int v = 0; v < voices; ++v) {
    // Spreads the voices evenly over -1..1, so the outer two sit detuneCents below and above; a
    // lone voice stays in tune.
    const float spread = voices > 1 ? (static_cast<float>(v) / static_cast<float>(voices - 1)) * 2 - 1 : 0;
    const float f = frequency * std::pow(2.0f, spread * detuneCents / 1200.0f);
    // Random start phases keep the voices from lining up into a buzz at the onset.
    out.Mix(Tone(f, Wave::kSaw, env, rng.Unit()), 0, 1.0f / std::sqrt(static_cast<float>(voices)));
  }
  return out;
}

Sound Synth::Noise(float seconds, Colour colour, uint32_t seed) {
  Rng rng(seed);
  Sound out(seconds);
  double b0 = 0, b1 = 0, b2 = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double white = rng.Unit() * 2.0 - 1.0;
    double v = white;
    if (colour == Colour::kPink) {
      // Paul Kellet's economy filter: close to -3 dB per octave across the audible band.
      b0 = 0.99765 * b0 + white * 0.0990460;
      b1 = 0.96300 * b1 + white * 0.2965164;
      b2 = 0.57000 * b2 + white * 1.0526913;
      v = (b0 + b1 + b2 + white * 0.1848) * 0.25;
    }
    out[i] = static_cast<float>(v);
  }
  return out;
}

Sound Synth::Burst(const Envelope& env, Colour colour, uint32_t seed) {
  Sound out = Noise(env.length(), colour, seed);
  out.Shape([&env](float t) { return env.At(t); });
  return out;
}

Sound Synth::Thump(float from, float to, float drop, const Envelope& env) {
  // After `drop` seconds 37% of the gap is left: from 200 to 50 Hz, the pitch is then about 105
  // Hz.
  return Tone([=](float t) { return to + (from - to) * std::exp(-t / drop); }, Wave::kSine, env);
}

Sound Synth::Pluck(float frequency, float seconds, float brightness, uint32_t seed) {
  Rng rng(seed);
  Sound out(seconds);
  // The delay line holds one cycle, 100 samples at 441 Hz. At least two are needed so that idx and
  // next differ.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(Sound::kRate / frequency)));
  std::vector<float> line(period);
  // A softened burst makes a rounder, less metallic string.
  float last = 0;
  for (float& s : line) {
    const float v = rng.Unit() * 2 - 1;
    // Brightness 1 passes the noise unchanged, while 0 moves a quarter of the way to each new
    // value.
    last = last + (v - last) * (0.25f + 0.75f * brightness);
    s = last;
  }
  // Each pass averages two neighbours and scales by twice this value, 0.997 to 0.9996, so the
  // string always loses energy and highs fade first.
  const float damping = 0.4985f + 0.0013f * brightness;
  size_t idx = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t next = (idx + 1) % period;
    const float v = line[idx];
    line[idx] = (line[idx] + line[next]) * damping;
    out[i] = v;
    idx = next;
  }
  out.FadeIn(0.002f);
  out.FadeOut(std::min(0.05f, seconds / 4));
  return out;
}

Sound Synth::Struck(float frequency, float seconds, const std::vector<Partial>& partials) {
  Sound out(seconds);
  for (const Partial& p : partials) {
    const double w = kTwoPi * frequency * p.ratio / Sound::kRate;
    // Leaves out partials from 0.45 of the sample rate up, about 19.8 kHz, before they can alias.
    if (w >= kTwoPi * 0.45) continue;
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / Sound::kRate;
      out[i] +=
          static_cast<float>(std::sin(w * static_cast<double>(i))) * p.amplitude * std::exp(-t / p.decay);
    }
  }
  out.FadeIn(0.001f);
  out.FadeOut(std::min(0.05f, seconds / 4));
  return out;
}

Sound Synth::Fm(float frequency, float ratio, float index, float indexDecay, const Envelope& env) {
  Sound out(env.length());
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / Sound::kRate;
    // The modulation is added to the phase and shrinks over time, so the tone starts bright and
    // ends close to a plain sine.
    const double mod = index * std::exp(-t / indexDecay) * std::sin(kTwoPi * frequency * ratio * t);
    out[i] = static_cast<float>(std::sin(kTwoPi * frequency * t + mod)) * env.At(static_cast<float>(t));
  }
  return out;
}

}  // namespace assetgen
