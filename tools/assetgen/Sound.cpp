/*
 * Holds the editing steps for a mono float buffer and packs the result as a WAV file. Times in
 * seconds become sample counts through one helper, and every edit works in place on the same
 * vector. A loop has to go through CrossfadeLoop before StartAtZeroCrossing, because rotating a
 * buffer whose ends do not meet yet would move the jump into its middle. ToWav clips whatever lies
 * beyond full scale, so levels should be settled with Normalize or Scale first.
 */
#include "assetgen/Sound.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Shifting out the low byte first gives the little-endian order RIFF needs, whatever the host's
// own byte order.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Negative times count as zero and the rest round to the nearest sample: 0.002 s is 88.2, so 88.
size_t SampleAt(float seconds) {
  return static_cast<size_t>(std::lround(std::max(0.0f, seconds) * Sound::kRate));
}

}  // namespace

Sound::Sound(float seconds) : samples_(SampleAt(seconds), 0.0f) {}

void Sound::Mix(const Sound& other, float atSeconds, float gain) {
  const size_t start = SampleAt(atSeconds);
  if (samples_.size() < start + other.size()) samples_.resize(start + other.size(), 0.0f);
  for (size_t i = 0; i < other.size(); ++i) samples_[start + i] += other[i] * gain;
}

void Sound::MixLooped(const Sound& other, float atSeconds, float gain) {
  if (samples_.empty()) return;
  const size_t start = SampleAt(atSeconds);
  for (size_t i = 0; i < other.size(); ++i) samples_[(start + i) % samples_.size()] += other[i] * gain;
}

void Sound::Scale(float gain) {
  for (float& s : samples_) s *= gain;
}

void Sound::Shape(const std::function<float(float)>& fn) {
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= fn(static_cast<float>(i) / kRate);
}

void Sound::FadeIn(float seconds) {
  const size_t n = std::min(samples_.size(), SampleAt(seconds));
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    samples_[i] *= t * t * (3 - 2 * t);
  }
}

void Sound::FadeOut(float seconds) {
  const size_t n = std::min(samples_.size(), SampleAt(seconds));
  for (size_t i = 0; i < n; ++i) {
    // The very last sample reaches exactly zero so that stopping playback there cannot click.
    const float t = static_cast<float>(i) / static_cast<float>(n - 1 > 0 ? n - 1 : 1);
    // Walks backwards from the end, so i = 0 silences the last sample and the gain rises towards
    // the start of the fade.
    samples_[samples_.size() - 1 - i] *= t * t * (3 - 2 * t);
  }
}

void Sound::Normalize(float peak) {
  const float current = Peak();
  // A silent buffer has no peak to divide by and stays as it is.
  if (current > 0) Scale(peak / current);
}

void Sound::CrossfadeLoop(float fade) {
  const size_t n = SampleAt(fade);
  if (n == 0 || n >= samples_.size()) return;
  // With 2.5 s of material and a 0.5 s fade, the loop keeps 2 s and the last 0.5 s is blended into
  // its start.
  const size_t loop = samples_.size() - n;
  for (size_t i = 0; i < n; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    // The squares of the two gains add up to 1, which keeps the power level through the fade.
    const float in = std::sin(t * 1.5707963f);
    const float out = std::cos(t * 1.5707963f);
    samples_[i] = samples_[i] * in + samples_[loop + i] * out;
  }
  // The sample after the new end was samples_[loop], which now dominates samples_[0], so the wrap
  // carries on smoothly.
  samples_.resize(loop);
}

void Sound::StartAtZeroCrossing(float window) {
  const size_t n = samples_.size();
  if (n < 2) return;
  const size_t search = std::min(n, std::max<size_t>(1, SampleAt(window)));
  size_t best = 0;
  // Index 0 is judged with the last sample, its neighbour across the wrap; if nothing beats it,
  // the rotation below does nothing.
  float bestCost = std::abs(samples_[0]) + std::abs(samples_[n - 1]);
  for (size_t i = 1; i < search; ++i) {
    const float before = samples_[i - 1];
    const float at = samples_[i];
    if (before < 0 && at >= 0) {
      const float cost = std::abs(before) + std::abs(at);
      if (cost < bestCost) {
        bestCost = cost;
        best = i;
      }
    }
  }
  std::rotate(samples_.begin(), samples_.begin() + static_cast<long>(best), samples_.end());
}

float Sound::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::abs(s));
  return peak;
}

std::vector<uint8_t> Sound::ToWav() const {
  const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples_) {
    const float scaled = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
    // The cast truncates towards zero, so adding half with the matching sign rounds to nearest;
    // -1.0 becomes -32767.
    const int v = static_cast<int>(scaled + (scaled < 0 ? -0.5f : 0.5f));
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return out;
}

}  // namespace assetgen
