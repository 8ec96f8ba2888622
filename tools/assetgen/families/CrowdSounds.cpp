// The stadium's crowd: the murmur under play, the roar at a goal, the groan at a miss, and the
// cheer and jeer the crowd gives after every shot.
#include <cmath>
#include <functional>

#include "assetgen/Filter.h"
#include "assetgen/Reverb.h"
#include "assetgen/Rng.h"
#include "assetgen/Synth.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

using Type = Filter::Type;
using Colour = Synth::Colour;

// Many people talking at once: bands of noise, each swelling and fading on its own.
Sound Babble(float seconds, int voices, uint32_t seed) {
  Rng rng(seed);
  Sound out(seconds);
  for (int v = 0; v < voices; ++v) {
    Sound band = Synth::Noise(seconds, Colour::kPink, seed * 131 + static_cast<uint32_t>(v));
    Filter(Type::kBandPass, 250 * std::pow(10.0f, rng.Range(0, 1.05f)), rng.Range(2.5f, 5)).Process(band);
    const float f1 = rng.Range(0.3f, 1.2f), f2 = rng.Range(1.5f, 4), p1 = rng.Range(0, 6.3f),
                p2 = rng.Range(0, 6.3f);
    band.Shape([=](float t) {
      const float swell =
          0.5f + 0.3f * std::sin(2 * kPi * f1 * t + p1) + 0.2f * std::sin(2 * kPi * f2 * t + p2);
      return swell * swell;
    });
    out.Mix(band, 0, 1.0f / std::sqrt(static_cast<float>(voices)));
  }
  return out;
}

// Hand claps at a rate of `density(t)` claps a second.
Sound Applause(float seconds, const std::function<float(float)>& density, uint32_t seed) {
  Rng rng(seed);
  constexpr float kClap = 0.05f;
  Sound out(seconds);
  for (float t = 0; t < seconds;) {
    const float rate = std::max(0.5f, density(t));
    t += -std::log(std::max(1e-4f, rng.Unit())) / rate;
    if (t >= seconds - kClap) break;
    Sound clap = Synth::Burst(Envelope::Percussive(0.0008f, rng.Range(0.005f, 0.012f), kClap), Colour::kWhite,
                              rng.Next() & 0xffffff);
    Filter(Type::kBandPass, rng.Range(900, 2600), rng.Range(1.2f, 2.2f)).Process(clap);
    out.Mix(clap, t, rng.Range(0.4f, 1.0f) * std::min(1.0f, density(t) / 40));
  }
  return out;
}

struct Vowel {
  float f1, f2, f3;
};
constexpr Vowel kYeah{700, 1750, 2600};
constexpr Vowel kOh{450, 800, 2500};
constexpr Vowel kOo{330, 800, 2300};

// A crowd of voices on one vowel. `bend` is the shared pitch movement in semitones over time;
// each voice has its own pitch, vibrato and entry.
Sound Chorus(float seconds, int voices, float baseHz, Vowel vowel, const std::function<float(float)>& bend,
             uint32_t seed) {
  Rng rng(seed);
  Sound raw(seconds);
  for (int v = 0; v < voices; ++v) {
    const float offset = rng.Range(-6, 6);
    const float rate = rng.Range(4.5f, 6.5f);
    const float depth = rng.Range(0.1f, 0.4f);
    const float entry = rng.Range(0, 0.2f);
    const float end = seconds - entry - rng.Range(0.1f, 0.6f);
    const Envelope env =
        Envelope::Adsr(rng.Range(0.06f, 0.2f), 0.3f, 0.7f, std::max(0.2f, end * 0.7f), end * 0.3f);
    const Sound voice = Synth::Tone(
        [=](float t) {
          return baseHz *
                 std::pow(2.0f, (offset + bend(t + entry) + depth * std::sin(2 * kPi * rate * t)) / 12);
        },
        Synth::Wave::kSaw, env, rng.Unit());
    raw.Mix(voice, entry, 1.0f / std::sqrt(static_cast<float>(voices)));
  }
  Sound out = Filter::Formants(raw, {{vowel.f1, 5, 1.0f}, {vowel.f2, 7, 0.6f}, {vowel.f3, 9, 0.25f}});
  // Breath in the voices.
  out.Mix(Filter::Filtered(Synth::Noise(seconds, Colour::kPink, seed + 7), Type::kBandPass, vowel.f2, 2), 0,
          0.05f);
  return out;
}

// Fingers-in-mouth whistles from a few fans.
Sound Whistles(float seconds, int count, uint32_t seed) {
  Rng rng(seed);
  Sound out(seconds);
  for (int i = 0; i < count; ++i) {
    const float start = rng.Range(0, seconds * 0.5f);
    const float length = rng.Range(0.3f, 0.8f);
    const float from = rng.Range(1800, 2600), to = from * rng.Range(1.1f, 1.4f);
    out.Mix(Synth::Tone([=](float t) { return from + (to - from) * std::min(1.0f, t / 0.15f); },
                        Synth::Wave::kSine, Envelope::Adsr(0.04f, 0.1f, 0.8f, length, 0.1f)),
            start, rng.Range(0.3f, 0.6f));
  }
  return out;
}

// The crowd fills a big open space: more room and a longer tail than the effects.
Sound Stadium(Sound s, float peak) {
  return Polish(s, peak, 0.3f, 0.8f, 0.5f, 60);
}

float Gate(float t, float attack, float hold, float release) {
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1;
  return std::max(0.0f, 1 - (t - attack - hold) / release);
}

// Babble that swells and dies away with the moment, over a steady `floor`.
Sound Murmur(float seconds, int voices, uint32_t seed, float attack, float hold, float release,
             float floor = 0) {
  Sound s = Babble(seconds, voices, seed);
  s.Shape([=](float t) { return floor + (1 - floor) * Gate(t, attack, hold, release); });
  return s;
}

Sound CrowdGoal() {
  const float length = 3.6f;
  Sound s(length);
  s.Mix(Murmur(length, 24, 101, 0.25f, 0.9f, 2.2f), 0, 1.0f);
  s.Mix(Chorus(
            length, 28, 220, kYeah,
            [](float t) { return 2 * std::min(1.0f, t / 0.4f) - 1.5f * std::max(0.0f, t - 1.5f); }, 102),
        0, 1.1f);
  s.Mix(Applause(
            length, [](float t) { return 250 * Gate(t, 0.4f, 1.0f, 2.0f); }, 103),
        0, 0.5f);
  s.Mix(Whistles(length, 4, 104), 0, 0.25f);
  return Stadium(s, 0.89f);
}

Sound CrowdOut() {
  const float length = 2.6f;
  Sound s(length);
  s.Mix(Chorus(
            length, 24, 190, kOh, [](float t) { return t < 0.3f ? t * 3 : 0.9f - 3.5f * (t - 0.3f) / 1.6f; },
            201),
        0, 1.2f);
  s.Mix(Murmur(length, 14, 202, 0.6f, 0.6f, 1.4f, 0.3f), 0, 0.5f);
  return Stadium(s, 0.8f);
}

Sound Cheer() {
  const float length = 2.6f;
  Sound s(length);
  s.Mix(Applause(
            length, [](float t) { return 200 * Gate(t, 0.15f, 0.8f, 1.5f); }, 301),
        0, 0.9f);
  s.Mix(Chorus(
            length * 0.8f, 16, 240, kYeah, [](float t) { return 1.5f * std::min(1.0f, t / 0.3f); }, 302),
        0.05f, 0.8f);
  s.Mix(Murmur(length, 16, 303, 0.2f, 0.7f, 1.6f), 0, 0.5f);
  return Stadium(s, 0.85f);
}

Sound Jeer() {
  const float length = 2.6f;
  Sound s(length);
  s.Mix(Chorus(
            length, 26, 130, kOo,
            [](float t) { return 0.6f * std::sin(2 * kPi * 0.8f * t) - 0.8f * t / 2.6f; }, 401),
        0, 1.2f);
  s.Mix(Whistles(length, 5, 402), 0, 0.3f);
  s.Mix(Murmur(length, 12, 403, 0.3f, 0.8f, 1.4f), 0, 0.4f);
  return Stadium(s, 0.8f);
}

Sound CrowdLoop() {
  // Rendered half a second long and folded back by a cross-fade, so it loops without a seam.
  constexpr float kLoop = 6;
  constexpr float kFade = 0.5f;
  Sound s(kLoop + kFade);
  s.Mix(Babble(kLoop + kFade, 28, 501), 0, 1.0f);
  s.Mix(Applause(
            kLoop + kFade, [](float t) { return 6 + 4 * std::sin(t * 1.3f); }, 502),
        0, 0.6f);
  s.Mix(Filter::Filtered(Synth::Noise(kLoop + kFade, Colour::kPink, 503), Type::kLowPass, 900), 0, 0.15f);
  Filter(Type::kHighPass, 60).Process(s);
  s.CrossfadeLoop(kFade);
  s = Reverb(0.8f, 0.35f, 0.25f).ApplyLooped(s);
  s.Normalize(0.6f);
  s.StartAtZeroCrossing(0.05f);
  return s;
}

}  // namespace

void AddCrowdSounds(Generator& g) {
  AddSounds(g, {{"crowd_goal", CrowdGoal}, {"crowd_out", CrowdOut}, {"cheer", Cheer}, {"jeer", Jeer}});
  AddSounds(g, {{"BG_crowd", CrowdLoop}}, true);
}

}  // namespace assetgen
