// The two menu music loops: a bright, easy groove and a faster, driving one. Every note is
// mixed into a buffer exactly one loop long, with tails folded back to the start, so the
// loops repeat without a seam.
#include <cmath>
#include <vector>

#include "assetgen/Filter.h"
#include "assetgen/Reverb.h"
#include "assetgen/Synth.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

using Type = Filter::Type;
using Wave = Synth::Wave;
using Colour = Synth::Colour;

// Start and length are in beats, counted from the start of the loop. At 120 beats a minute {1.5,
// 1.5, 81} starts at 0.75 s and fills 0.75 s.
struct NoteEvent {
  float beat;
  float beats;
  float midi;
};

// Collects drums and instruments in two buffers of the same length, so that each can be treated
// differently. Place all notes first, then shape the music if needed, then call Mix, which leaves
// both buffers unchanged.
class Arrangement {
 public:
  // Four bars at 120 give 16 beats of 0.5 s, so both buffers last 8 s.
  Arrangement(float bpm, int bars) : beat_(60 / bpm), beats_(bars * 4), drums_(Length()), music_(Length()) {}

  float Length() const { return static_cast<float>(beats_) * beat_; }
  float Seconds(float beats) const { return beats * beat_; }
  int beats() const { return beats_; }
  Sound& drums() { return drums_; }
  Sound& music() { return music_; }

  void Drum(const Sound& hit, float beat, float gain) { drums_.MixLooped(hit, Seconds(beat), gain); }
  void Play(const Sound& note, float beat, float gain) { music_.MixLooped(note, Seconds(beat), gain); }

  // The drums stay dry and close; the instruments get a room.
  Sound Mix(float musicGain, float reverbWet) const {
    Sound out = Reverb(0.6f, 0.5f, reverbWet).ApplyLooped(music_);
    // The gain is applied before the drums are added, so it sets the balance between the two and
    // not the overall level.
    out.Scale(musicGain);
    out.MixLooped(drums_, 0);
    // The filter runs in its looped form so that it doesn't bring back a seam. It changes the
    // peaks, so the level is set after it.
    Filter(Type::kHighPass, 30).ProcessLooped(out);
    out.Normalize(0.8f);
    out.StartAtZeroCrossing(0.01f);
    return out;
  }

 private:
  // Both timing fields must stay declared before the buffers. Members are initialised in this
  // order, and Length() reads these two to size the buffers.
  float beat_;
  int beats_;
  Sound drums_;
  Sound music_;
};

float Hz(float midi) {
  return Synth::MidiToHz(midi);
}

Sound Kick() {
  Sound s = Synth::Thump(163, 48, 0.025f, Envelope::Percussive(0.001f, 0.13f, 0.35f));
  s.Mix(Synth::Hiss(Envelope::Percussive(0.0003f, 0.002f, 0.01f), Type::kHighPass, 2500, 0.707f, 1), 0, 0.3f);
  return s;
}

Sound Snare(uint32_t seed) {
  Sound s = Synth::Hiss(Envelope::Percussive(0.001f, 0.08f, 0.25f), Type::kBandPass, 1900, 0.7f, seed);
  s.Mix(Synth::Tone(190, Wave::kSine, Envelope::Percussive(0.001f, 0.05f, 0.15f)), 0, 0.5f);
  return s;
}

Sound Clap(uint32_t seed) {
  Sound s(0.3f);
  // Three bursts start at 0, 9 and 18 ms. The first two are very short and the last one rings on,
  // so together they sound like several hands.
  for (int i = 0; i < 3; ++i) {
    s.Mix(Synth::Burst(Envelope::Percussive(0.0005f, i == 2 ? 0.06f : 0.008f, i == 2 ? 0.25f : 0.03f),
                       Colour::kWhite, seed + i),
          0.009f * static_cast<float>(i));
  }
  return Filter::Filtered(s, Type::kBandPass, 1300, 1.1f);
}

Sound Hat(bool open, uint32_t seed) {
  const Envelope env =
      open ? Envelope::Percussive(0.001f, 0.1f, 0.3f) : Envelope::Percussive(0.0005f, 0.018f, 0.06f);
  return Synth::Hiss(env, Type::kHighPass, 7500, 0.8f, seed);
}

Sound Bass(float midi, float seconds, float bright) {
  Sound s = Synth::Tone(Hz(midi), Wave::kSaw, Envelope::Adsr(0.004f, 0.12f, 0.55f, seconds, 0.04f));
  // The cutoff falls quickly towards 220 Hz, which gives the note its bite. With bright = 1400 it
  // starts at 1620 Hz and is near 735 Hz after 0.07 s.
  Filter(Type::kLowPass, 300, 1.4f).Sweep(s, [bright](float t) {
    return 220 + bright * std::exp(-t / 0.07f);
  });
  // The sine is added after the sweep, so the low end stays steady while the saw gets darker.
  s.Mix(Synth::Tone(Hz(midi), Wave::kSine, Envelope::Adsr(0.004f, 0.1f, 0.8f, seconds, 0.04f)), 0, 0.6f);
  return s;
}

Sound Pad(float midi, float seconds, uint32_t seed) {
  // The release of 0.3 s is taken off the held part, so the pad ends with its bar. seconds must
  // therefore be greater than 0.3.
  Sound s = Synth::Supersaw(Hz(midi), 4, 14, Envelope::Adsr(0.25f, 0.4f, 0.8f, seconds - 0.3f, 0.3f), seed);
  return Filter::Filtered(s, Type::kLowPass, 1300, 0.7f);
}

Sound Lead(float midi, float seconds) {
  Sound s = Synth::Tone(
      [midi](float t) {
        // The vibrato grows in over the first 0.2 s, so the attack stays in tune. At 0.1 s its
        // depth is 0.3%, half of the full 0.6%.
        return Hz(midi) * (1 + 0.006f * std::sin(2 * kPi * 5.5f * t) * std::min(1.0f, t / 0.2f));
      },
      Wave::kSquare, Envelope::Adsr(0.008f, 0.15f, 0.6f, seconds, 0.08f));
  s = Filter::Filtered(s, Type::kLowPass, 2800, 0.8f);
  s.Mix(Synth::Fm(Hz(midi), 2, 1.8f, 0.08f, Envelope::Percussive(0.002f, 0.2f, seconds + 0.1f)), 0, 0.35f);
  return s;
}

Sound Stab(const std::vector<float>& chord, float seconds, uint32_t seed) {
  Sound s(seconds + 0.1f);
  for (float n : chord) {
    // Adding the note number to the seed gives the chord's different notes different seeds.
    Sound voice = Synth::Supersaw(Hz(n), 3, 16, Envelope::Adsr(0.003f, 0.09f, 0.3f, seconds, 0.08f),
                                  seed + static_cast<uint32_t>(n));
    Filter(Type::kLowPass, 800, 1).Sweep(voice, [](float t) { return 700 + 3500 * std::exp(-t / 0.06f); });
    s.Mix(voice, 0, 0.4f);
  }
  return s;
}

Sound MenuLoop() {
  // 120 beats a minute, four bars of C, A minor, F and G.
  Arrangement a(120, 4);
  // Chords and roots share the bar as index. Each root here is 24 semitones below the first note
  // of its chord.
  const std::vector<std::vector<float>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const float roots[] = {36, 33, 29, 31};
  const Sound kick = Kick();
  for (int bar = 0; bar < 4; ++bar) {
    const float b0 = 4.0f * static_cast<float>(bar);
    for (float k : {0.0f, 1.5f, 2.0f}) a.Drum(kick, b0 + k, 0.9f);
    for (float s : {1.0f, 3.0f}) a.Drum(Snare(static_cast<uint32_t>(b0 + s)), b0 + s, 0.55f);
    for (int h = 0; h < 8; ++h) {
      const bool open = h == 7;
      // The seed depends on bar and step, so the hats are not all built from the same one.
      // Off-beat hats are louder than those on the beat, 0.22 against 0.12.
      a.Drum(Hat(open, static_cast<uint32_t>(100 + b0 * 8 + h)), b0 + 0.5f * static_cast<float>(h),
             open ? 0.2f : (h % 2 ? 0.22f : 0.12f));
    }
    // Bass: a bouncing line on the root, its octave and its fifth.
    const float steps[] = {0, 0, 12, 0, 7, 0, 12, 7};
    // The steps are semitones above the root. The first bar plays 36, 36, 48, 36, 43, 36, 48, 43.
    for (int i = 0; i < 8; ++i)
      a.Play(Bass(roots[bar] + steps[i], 0.2f, 1400), b0 + 0.5f * static_cast<float>(i), 0.55f);
    // Plucked chords on the off-beats, and a soft pad under the bar.
    for (float off : {0.5f, 1.5f, 2.5f, 3.5f}) {
      for (float n : chords[bar])
        a.Play(Synth::Pluck(Hz(n + 12), 0.9f, 0.55f, static_cast<uint32_t>(n * 10 + off * 4)), b0 + off,
               0.22f);
    }
    for (float n : chords[bar]) a.Play(Pad(n, a.Seconds(4), static_cast<uint32_t>(n)), b0, 0.08f);
  }
  const NoteEvent melody[] = {{0, 1, 76},       {1, 0.5f, 79},     {1.5f, 1.5f, 81}, {3, 1, 79},
                              {4, 1.5f, 76},    {5.5f, 0.5f, 72},  {6, 2, 74},       {8, 0.5f, 72},
                              {8.5f, 0.5f, 74}, {9, 1, 76},        {10, 2, 79},      {12, 1, 81},
                              {13, 0.5f, 79},   {13.5f, 0.5f, 76}, {14, 1, 74},      {15, 1, 71}};
  // Each note is held for 90% of its slot, 0.45 s for one beat, so repeated notes stay distinct.
  for (const NoteEvent& n : melody) a.Play(Lead(n.midi, a.Seconds(n.beats) * 0.9f), n.beat, 0.3f);
  return a.Mix(1.0f, 0.25f);
}

Sound FastLoop() {
  // 140 beats a minute, four bars of A minor, F, C and G, four on the floor.
  Arrangement a(140, 4);
  // The third chord is C with its G at the bottom, so its root of 36 is not two octaves below the
  // first note as in the other bars.
  const std::vector<std::vector<float>> chords = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
  const float roots[] = {33, 29, 36, 31};
  const Sound kick = Kick();
  for (int bar = 0; bar < 4; ++bar) {
    const float b0 = 4.0f * static_cast<float>(bar);
    for (int k = 0; k < 4; ++k) a.Drum(kick, b0 + static_cast<float>(k), 1.0f);
    for (float c : {1.0f, 3.0f}) a.Drum(Clap(static_cast<uint32_t>(200 + b0 + c)), b0 + c, 0.6f);
    for (int h = 0; h < 16; ++h) {
      const bool offbeat = h % 4 == 2;
      a.Drum(Hat(offbeat, static_cast<uint32_t>(300 + b0 * 16 + h)), b0 + 0.25f * static_cast<float>(h),
             offbeat ? 0.22f : (h % 2 ? 0.1f : 0.16f));
    }
    // Octave-pumping bass on the eighths.
    for (int i = 0; i < 8; ++i)
      a.Play(Bass(roots[bar] + (i % 2 ? 12.0f : 0.0f), 0.15f, 2200), b0 + 0.5f * static_cast<float>(i), 0.5f);
    for (float beat : {0.0f, 1.5f, 3.0f})
      a.Play(Stab(chords[bar], a.Seconds(0.4f), static_cast<uint32_t>(b0 + beat)), b0 + beat, 0.28f);
    // A sixteenth-note arpeggio climbing through the chord.
    for (int i = 0; i < 16; ++i) {
      // i % 3 walks through the chord, and the octave changes after every three notes. The first
      // bar starts 69, 72, 76, 81, 84, 88 and then returns to 69.
      const float n = chords[bar][i % 3] + 12.0f * static_cast<float>(1 + (i / 3) % 2);
      a.Play(Synth::Fm(Hz(n), 1, 1.2f, 0.05f, Envelope::Percussive(0.002f, 0.07f, 0.2f)),
             b0 + 0.25f * static_cast<float>(i), 0.13f);
    }
  }
  // The instruments duck under every kick, the pulse of this style of music.
  const float beat = a.Seconds(1);
  // This must follow all the Play calls, as it only changes what is already in the buffer. The
  // gain is 0.55 on the beat, about 0.83 after 0.09 s and nearly 1 before the next kick. The drums
  // have their own buffer and keep their level.
  a.music().Shape([beat](float t) { return 1 - 0.45f * std::exp(-std::fmod(t, beat) / 0.09f); });
  return a.Mix(1.0f, 0.2f);
}

}  // namespace

// The names become the file names under "Sound/", and the final true marks both as loops for the
// writer.
void AddMusicLoops(Generator& g) {
  AddSounds(g, {{"BG_Football_Menu", MenuLoop}, {"BG_Football_Fast", FastLoop}}, true);
}

}  // namespace assetgen
