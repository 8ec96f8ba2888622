#pragma once

#include <functional>
#include <initializer_list>

#include "assetgen/Sound.h"

namespace assetgen {

// A second-order IIR section (the usual audio-cookbook designs).
class Filter {
 public:
  enum class Type { kLowPass, kHighPass, kBandPass };

  struct Formant {
    float frequency;
    float q;
    float gain;
  };

  Filter(Type type, float frequency, float q = 0.707f);

  // The sum of parallel band-passes: shapes a buzz into a vowel.
  static Sound Formants(const Sound& source, std::initializer_list<Formant> formants);
  static Sound Filtered(Sound sound, Type type, float frequency, float q = 0.707f) {
    Filter(type, frequency, q).Process(sound);
    return sound;
  }

  void Set(float frequency, float q);
  float Process(float x);
  void Process(Sound& sound);
  // Filters a loop as it will sound when repeating: the filter first runs once through it, so
  // that its state at the start is the one the end leaves behind.
  void ProcessLooped(Sound& loop);
  // Processes with a cutoff that follows fn(time in seconds).
  void Sweep(Sound& sound, const std::function<float(float)>& frequency);

 private:
  Type type_;
  float q_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen
