// The play scene's effects: the kick, the keeper's catch, the whistle and the ball striking
// the bar, the net, the wall and the goal's scoring areas.
#include <cmath>

#include "assetgen/Filter.h"
#include "assetgen/Synth.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

using Type = Filter::Type;
using Wave = Synth::Wave;
using Colour = Synth::Colour;

Sound Thump(float from, float to, float decay, float length) {
  return Synth::Thump(from, to, decay * 0.6f, Envelope::Percussive(0.002f, decay, length));
}

// The effects sit in the stadium: a little of its space around each.
Sound Finish(Sound s, float wet, float tail) {
  return Polish(s, 0.89f, wet, 0.55f, tail);
}

Sound Shoot() {
  Sound s(0.5f);
  s.Mix(Thump(170, 55, 0.06f, 0.3f), 0, 1.0f);
  s.Mix(Synth::Hiss(Envelope::Percussive(0.001f, 0.02f, 0.12f), Type::kBandPass, 1700, 1.1f, 1), 0, 1.6f);
  s.Mix(Synth::Hiss(Envelope::Percussive(0.0005f, 0.004f, 0.03f), Type::kHighPass, 4000, 0.7f, 2), 0, 0.5f);
  // The ball leaving: a short rush of air rising in pitch.
  Sound rush = Synth::Burst(Envelope::Adsr(0.04f, 0.1f, 0.6f, 0.16f, 0.14f), Colour::kPink, 3);
  Filter(Type::kBandPass, 800, 1.6f).Sweep(rush, [](float t) { return 700 + 5000 * t; });
  s.Mix(rush, 0.02f, 0.5f);
  return Finish(s, 0.12f, 0.25f);
}

Sound GoalkeeperCatch() {
  Sound s(0.5f);
  s.Mix(Synth::Hiss(Envelope::Percussive(0.001f, 0.028f, 0.16f), Type::kBandPass, 1100, 0.8f, 11), 0, 1.8f);
  s.Mix(Thump(130, 70, 0.08f, 0.3f), 0, 0.8f);
  // The gloves closing round the ball.
  s.Mix(Synth::Hiss(Envelope::Adsr(0.01f, 0.04f, 0.3f, 0.06f, 0.08f), Type::kBandPass, 2600, 1.4f, 12),
        0.035f, 0.35f);
  return Finish(s, 0.1f, 0.25f);
}

Sound Whistle() {
  // A pea whistle: a high tone warbled by the pea at about 30 Hz, with breath around it.
  const float length = 0.85f;
  const Envelope env = Envelope::Adsr(0.03f, 0.1f, 0.85f, 0.7f, 0.12f);
  auto pitch = [](float t) {
    return 2750 + 120 * std::min(1.0f, t / 0.05f) + 95 * std::sin(2 * kPi * 29 * t) +
           20 * std::sin(2 * kPi * 3 * t);
  };
  Sound tone = Synth::Tone(pitch, Wave::kSine, env);
  tone.Shape([](float t) { return 0.8f + 0.2f * std::sin(2 * kPi * 29 * t + 1.2f); });
  Sound s(length);
  s.Mix(tone, 0, 1.0f);
  s.Mix(Synth::Tone([&](float t) { return 2 * pitch(t); }, Wave::kSine, env), 0, 0.12f);
  s.Mix(Synth::Hiss(env, Type::kBandPass, 2900, 3.0f, 21), 0, 0.6f);
  return Finish(s, 0.28f, 0.5f);
}

Sound BallHitBar() {
  // A tube struck across: the inharmonic partials of a free bar, slowly dying away.
  Sound s(1.5f);
  s.Mix(Synth::Struck(520, 1.4f,
                      {{1, 1, 0.7f},
                       {2.756f, 0.6f, 0.4f},
                       {5.404f, 0.35f, 0.22f},
                       {8.933f, 0.2f, 0.12f},
                       {13.34f, 0.1f, 0.07f}}),
        0, 0.8f);
  s.Mix(Thump(140, 70, 0.04f, 0.2f), 0, 0.7f);
  s.Mix(Synth::Hiss(Envelope::Percussive(0.0005f, 0.006f, 0.05f), Type::kHighPass, 2500, 0.7f, 31), 0, 0.8f);
  return Finish(s, 0.2f, 0.4f);
}

Sound BallHitNet() {
  Sound s(0.8f);
  Sound swish = Synth::Burst(Envelope::Adsr(0.012f, 0.12f, 0.35f, 0.25f, 0.3f), Colour::kWhite, 41);
  Filter(Type::kBandPass, 3000, 0.9f).Sweep(swish, [](float t) {
    return 3500 - 2000 * std::min(1.0f, t / 0.5f);
  });
  // The cords rattling against each other.
  swish.Shape(
      [](float t) { return 0.75f + 0.25f * std::sin(2 * kPi * 37 * t) * std::sin(2 * kPi * 11 * t); });
  s.Mix(swish, 0, 1.0f);
  s.Mix(Synth::Hiss(Envelope::Percussive(0.003f, 0.05f, 0.2f), Type::kLowPass, 350, 0.9f, 42, Colour::kPink),
        0, 1.2f);
  return Finish(s, 0.1f, 0.3f);
}

Sound BallHitPlayerWall() {
  Sound s(0.45f);
  s.Mix(Thump(125, 55, 0.07f, 0.3f), 0, 1.0f);
  s.Mix(Synth::Hiss(Envelope::Percussive(0.001f, 0.04f, 0.15f), Type::kLowPass, 700, 0.8f, 51), 0, 1.0f);
  s.Mix(Synth::Hiss(Envelope::Percussive(0.001f, 0.015f, 0.08f), Type::kBandPass, 950, 1.0f, 52), 0, 1.0f);
  // A short "oof" from the player who took it.
  Sound voice = Synth::Tone([](float t) { return 165 - 60 * t; }, Wave::kSaw,
                            Envelope::Adsr(0.015f, 0.05f, 0.6f, 0.13f, 0.08f));
  s.Mix(Filter::Formants(voice, {{600, 6, 1.0f}, {1000, 8, 0.6f}, {2400, 10, 0.2f}}), 0.03f, 0.5f);
  return Finish(s, 0.08f, 0.2f);
}

// A bright bell note built from a few near-harmonic partials.
Sound Chime(float hz, float seconds) {
  return Synth::Struck(hz, seconds,
                       {{1, 1, 0.35f}, {2.0f, 0.45f, 0.2f}, {3.01f, 0.25f, 0.12f}, {4.2f, 0.15f, 0.07f}});
}

Sound GoalSignal() {
  Sound s(0.9f);
  s.Mix(Chime(Synth::MidiToHz(84), 0.7f), 0, 0.8f);
  s.Mix(Chime(Synth::MidiToHz(91), 0.75f), 0.08f, 0.9f);
  return Finish(s, 0.2f, 0.35f);
}

Sound GoalExtraSignal() {
  Sound s(1.3f);
  const float notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    s.Mix(Chime(Synth::MidiToHz(notes[i]), 0.8f), 0.07f * static_cast<float>(i), 0.8f);
  s.Mix(Chime(Synth::MidiToHz(103), 0.9f), 0.3f, 0.35f);
  s.Mix(Thump(110, 45, 0.12f, 0.4f), 0, 0.7f);
  Sound sparkle = Synth::Hiss(Envelope::Adsr(0.05f, 0.2f, 0.3f, 0.5f, 0.4f), Type::kHighPass, 7000, 0.7f, 61);
  sparkle.Shape([](float t) { return 0.5f + 0.5f * std::sin(2 * kPi * 18 * t); });
  s.Mix(sparkle, 0.25f, 0.3f);
  return Finish(s, 0.25f, 0.45f);
}

}  // namespace

void AddEffectSounds(Generator& g) {
  AddSounds(g, {{"shoot", Shoot},
                {"goalkeeper_catch", GoalkeeperCatch},
                {"whistle", Whistle},
                {"ball_hit_bar", BallHitBar},
                {"ball_hit_net", BallHitNet},
                {"ball_hit_player_wall", BallHitPlayerWall},
                {"ball_hit_goal_signal", GoalSignal},
                {"ball_hit_goal_extra_signal", GoalExtraSignal}});
}

}  // namespace assetgen
