/*
 * Runs sound through a two-pole, two-zero filter, one sample at a time. Set turns type, frequency
 * and q into coefficients, and Process applies them while keeping the last two inputs and outputs,
 * so consecutive calls continue one signal. The looped and swept forms build on that remembered
 * state.
 */
#include "assetgen/Filter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Filter::Filter(Type type, float frequency, float q) : type_(type), q_(q) {
  Set(frequency, q);
}

void Filter::Set(float frequency, float q) {
  q_ = q;
  // Keeps the frequency below half the sample rate, where the design formulas stop being valid,
  // and above zero.
  const double f = std::clamp(static_cast<double>(frequency), 10.0, Sound::kRate * 0.49);
  const double w0 = 2 * 3.14159265358979 * f / Sound::kRate;
  const double cosw = std::cos(w0);
  const double alpha = std::sin(w0) / (2 * q);
  double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (type_) {
    case Type::kLowPass:
      b0 = (1 - cosw) / 2, b1 = 1 - cosw, b2 = (1 - cosw) / 2;
      a0 = 1 + alpha, a1 = -2 * cosw, a2 = 1 - alpha;
      break;
    case Type::kHighPass:
      b0 = (1 + cosw) / 2, b1 = -(1 + cosw), b2 = (1 + cosw) / 2;
      a0 = 1 + alpha, a1 = -2 * cosw, a2 = 1 - alpha;
      break;
    case Type::kBandPass:  // unit gain at the centre
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cosw, a2 = 1 - alpha;
      break;
  }
  // Dividing by a0 here spares Process a division per sample.
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Filter::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must be moved first, or both slots would hold the newest one.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

Sound Filter::Formants(const Sound& source, std::initializer_list<Formant> formants) {
  Sound out(source.seconds());
  for (const Formant& f : formants) {
    Sound band = source;
    Filter(Type::kBandPass, f.frequency, f.q).Process(band);
    out.Mix(band, 0, f.gain);
  }
  return out;
}

void Filter::Process(Sound& sound) {
  for (size_t i = 0; i < sound.size(); ++i) sound[i] = Process(sound[i]);
}

void Filter::ProcessLooped(Sound& loop) {
  // The results are dropped on purpose: this pass leaves the samples alone and only brings the
  // filter's state to that of the loop's end.
  for (size_t i = 0; i < loop.size(); ++i) Process(loop[i]);
  Process(loop);
}

void Filter::Sweep(Sound& sound, const std::function<float(float)>& frequency) {
  constexpr size_t kBlock = 32;  // coefficients change smoothly enough at this rate
  for (size_t i = 0; i < sound.size(); ++i) {
    // Set replaces the coefficients but not the remembered samples, so the signal runs on across
    // blocks.
    if (i % kBlock == 0) Set(frequency(static_cast<float>(i) / Sound::kRate), q_);
    sound[i] = Process(sound[i]);
  }
}

}  // namespace assetgen
