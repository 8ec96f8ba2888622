// Sounds of the menus and of rewards: button, goal fanfare, gift, bad luck, the roulette's
// tick, the result screens' star sounds and a purchase.
#include <cmath>

#include "assetgen/Filter.h"
#include "assetgen/Rng.h"
#include "assetgen/Synth.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

using Type = Filter::Type;
using Wave = Synth::Wave;
using Colour = Synth::Colour;

// Builds the menu and reward sounds in code. Each sound function layers short voices such as
// tones, struck partials and noise, placing them by a start time in seconds and a gain, with
// musical pitches given as MIDI note numbers. The result goes through Done, which sets its peak
// and wetness; the two touch sounds get there through Tap. The fanfare and the bad-luck tune share
// the Brass voice, and AddUiSounds pairs the functions with their asset names.
float Note(float midi) {
  return Synth::MidiToHz(midi);
}

// The last three Polish settings are shared by all eight sounds, so changing one here changes them
// all.
Sound Done(Sound s, float peak, float wet) {
  return Polish(s, peak, wet, 0.5f, 0.4f, 30);
}

// A brass voice: detuned saws through a filter that opens as the note is blown.
Sound Brass(float hz, float length, uint32_t seed, float vibrato = 0) {
  const Envelope env = Envelope::Adsr(0.03f, 0.15f, 0.75f, length, 0.12f);
  // Vibrato needs a pitch that varies with time, so it takes a single saw; without it the supersaw
  // gets a fixed pitch and uses the seed.
  Sound s = vibrato > 0
                ? Synth::Tone(
                      [=](float t) {
                        // The sway deepens over the first 0.3 s so that a note starts steady; at
                        // 0.15 s it has half its depth.
                        return hz * (1 + vibrato * std::sin(2 * kPi * 5.5f * t) * std::min(1.0f, t / 0.3f));
                      },
                      Wave::kSaw, env)
                : Synth::Supersaw(hz, 3, 10, env, seed);
  // The cutoff starts at 1100 Hz, peaks near 3450 Hz at 0.06 s, from 1100 + 2600 * exp(-0.1), and
  // then sinks back towards 1100 Hz.
  Filter(Type::kLowPass, 500, 1.2f).Sweep(s, [=](float t) {
    return 500 + 2600 * std::min(1.0f, t / 0.06f) * std::exp(-t / 0.6f) + 600;
  });
  return s;
}

Sound Bell(float hz, float seconds) {
  return Synth::Struck(hz, seconds,
                       {{1, 1, 0.4f}, {2.0f, 0.4f, 0.22f}, {3.0f, 0.2f, 0.12f}, {4.16f, 0.12f, 0.06f}});
}

// A short tonal body with a crisp click on top: the sound of touching something.
Sound Tap(const Sound& body, float clickLength, uint32_t seed, float clickGain, float peak) {
  Sound s = body;
  s.Mix(Synth::Hiss(Envelope::Percussive(0.0003f, 0.002f, clickLength), Type::kHighPass, 3000, 0.707f, seed),
        0, clickGain);
  return Done(s, peak, 0);
}

Sound Button() {
  return Tap(Synth::Thump(1040, 620, 0.012f, Envelope::Percussive(0.001f, 0.025f, 0.12f)), 0.012f, 1, 0.3f,
             0.7f);
}

Sound GoalFanfare() {
  Sound s(1.8f);
  const float lead[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i)
    s.Mix(Brass(Note(lead[i]), 0.1f, 10 + static_cast<uint32_t>(i)), 0.12f * static_cast<float>(i), 0.7f);
  // The chord enters at 0.36 s, the next step after lead notes at 0, 0.12 and 0.24 s. Its four
  // voices sound together, so each gets a gain of 0.45 instead of 0.7.
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
    s.Mix(Brass(Note(n), 0.95f, static_cast<uint32_t>(n)), 0.36f, 0.45f);
  // Cymbal and drum on the held chord.
  s.Mix(Synth::Hiss(Envelope::Percussive(0.002f, 0.45f, 1.3f), Type::kHighPass, 5000, 0.707f, 20,
                    Colour::kWhite),
        0.36f, 0.35f);
  s.Mix(Synth::Thump(70 + 60, 70, 0.05f, Envelope::Percussive(0.002f, 0.2f, 0.6f)), 0.36f, 0.8f);
  return Done(s, 0.89f, 0.25f);
}

Sound Gift() {
  Sound s(1.4f);
  const float notes[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) {
    s.Mix(Synth::Fm(Note(notes[i]), 3.5f, 2.5f, 0.15f, Envelope::Percussive(0.002f, 0.25f, 0.7f)),
          0.055f * static_cast<float>(i), 0.5f);
  }
  // Glitter: many tiny high chimes.
  Rng rng(30);
  for (int i = 0; i < 24; ++i) {
    s.Mix(Synth::Tone(rng.Range(4000, 9000), Wave::kSine, Envelope::Percussive(0.001f, 0.04f, 0.15f)),
          rng.Range(0.15f, 0.9f), rng.Range(0.05f, 0.15f));
  }
  return Done(s, 0.85f, 0.3f);
}

Sound BadLuck() {
  // Four falling trombone notes, the last one long and wobbling.
  Sound s(2.0f);
  const float notes[] = {55, 54, 53};
  for (int i = 0; i < 3; ++i)
    s.Mix(Brass(Note(notes[i]), 0.24f, 40 + static_cast<uint32_t>(i), 0.004f), 0.32f * static_cast<float>(i),
          0.8f);
  // Enters at 0.96 s, one more step of 0.32 s. Its 0.9 s leave 0.14 s of the 2 s sound for the
  // fade, so a longer note needs a longer Sound.
  s.Mix(Brass(Note(52), 0.9f, 43, 0.025f), 0.96f, 0.8f);
  return Done(s, 0.85f, 0.15f);
}

Sound RouletteTick() {
  return Tap(Synth::Struck(1900, 0.07f, {{1, 1, 0.012f}, {2.31f, 0.5f, 0.008f}, {4.12f, 0.25f, 0.005f}}),
             0.01f, 50, 0.4f, 0.6f);
}

Sound StarGood() {
  Sound s(0.8f);
  s.Mix(Bell(Note(96), 0.7f), 0, 0.8f);
  s.Mix(Bell(Note(103), 0.5f), 0.04f, 0.3f);
  return Done(s, 0.8f, 0.2f);
}

Sound StarBad() {
  Sound s(0.45f);
  // The pitch falls from 200 Hz towards 150 Hz and passes 168 Hz at 0.08 s.
  Sound buzz = Synth::Tone([](float t) { return 150 + 50 * std::exp(-t / 0.08f); }, Wave::kSquare,
                           Envelope::Percussive(0.003f, 0.12f, 0.4f));
  s.Mix(Filter::Filtered(buzz, Type::kLowPass, 900, 0.9f), 0, 0.7f);
  s.Mix(Synth::Thump(90 + 50, 90, 0.03f, Envelope::Percussive(0.002f, 0.08f, 0.3f)), 0, 0.6f);
  return Done(s, 0.75f, 0.1f);
}

Sound Purchase() {
  Sound s(1.2f);
  // Coins landing, then the till's bell.
  for (int i = 0; i < 3; ++i) {
    s.Mix(Synth::Struck(3300 + 400 * static_cast<float>(i), 0.25f,
                        {{1, 1, 0.06f}, {1.47f, 0.6f, 0.05f}, {2.53f, 0.4f, 0.03f}}),
          0.05f * static_cast<float>(i), 0.4f);
  }
  s.Mix(
      Synth::Hiss(Envelope::Percussive(0.002f, 0.03f, 0.12f), Type::kLowPass, 600, 0.707f, 60, Colour::kPink),
      0.12f, 0.8f);
  // The bell follows coins at 0, 0.05 and 0.1 s and a dull thud at 0.12 s.
  s.Mix(Synth::Struck(Note(88), 0.9f, {{1, 1, 0.45f}, {2.76f, 0.45f, 0.25f}, {5.4f, 0.2f, 0.12f}}), 0.14f,
        0.8f);
  return Done(s, 0.85f, 0.2f);
}

}  // namespace

void AddUiSounds(Generator& g) {
  AddSounds(g, {{"button", Button},
                {"goal", GoalFanfare},
                {"gift", Gift},
                {"bad_luck", BadLuck},
                {"roulette_tick", RouletteTick},
                {"star_good", StarGood},
                {"star_bad", StarBad},
                {"purchase", Purchase}});
}

}  // namespace assetgen
