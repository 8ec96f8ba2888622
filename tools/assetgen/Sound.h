#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

// A mono signal at 44.1 kHz in floating point (full scale is ±1).
class Sound {
 public:
  static constexpr int kRate = 44100;

  explicit Sound(float seconds = 0);

  size_t size() const { return samples_.size(); }
  float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }
  const std::vector<float>& samples() const { return samples_; }

  // Mixes `other` in, starting at the given time; the buffer grows when it has to.
  void Mix(const Sound& other, float atSeconds, float gain = 1);
  // Mixes `other` in as if this buffer repeated forever: what runs past the end re-enters at
  // the start, which is how a loop's tails must be folded to play seamlessly.
  void MixLooped(const Sound& other, float atSeconds, float gain = 1);
  void Scale(float gain);
  // Multiplies each sample by fn(time in seconds).
  void Shape(const std::function<float(float)>& fn);
  void FadeIn(float seconds);
  void FadeOut(float seconds);
  // Scales so that the highest peak sits at `peak`.
  void Normalize(float peak = 0.89f);

  // Turns a buffer that runs `fade` seconds longer than the loop into a seamless loop by
  // cross-fading the overrun into the start (equal power, for uncorrelated material like noise).
  void CrossfadeLoop(float fade);
  // Rotates a seamless loop so that it begins at a quiet upward zero crossing, searching the
  // first `window` seconds; the loop stays seamless and its first and last samples are near zero.
  void StartAtZeroCrossing(float window);

  float Peak() const;

  // 16-bit PCM mono WAV bytes.
  std::vector<uint8_t> ToWav() const;

 private:
  std::vector<float> samples_;
};

}  // namespace assetgen
