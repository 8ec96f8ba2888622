#pragma once

#include <functional>

#include "assetgen/Sound.h"

namespace assetgen {

// A second-order IIR section (the usual audio-cookbook designs).
class Filter {
 public:
  enum class Type { kLowPass, kHighPass, kBandPass, kPeak };

  Filter(Type type, float frequency, float q = 0.707f, float gainDb = 0);

  void Set(float frequency, float q);
  float Process(float x);
  void Process(Sound& sound);
  // Processes with a cutoff that follows fn(time in seconds).
  void Sweep(Sound& sound, const std::function<float(float)>& frequency);

 private:
  Type type_;
  float gainDb_;
  float q_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen
