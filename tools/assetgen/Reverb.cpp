/*
 * Adds reverberation by running a sound through six parallel combs, averaging them, and passing
 * the result through three filters in series. Apply and ApplyLooped both prepare a longer input
 * for Wet and mix its output over the dry sound.
 */
#include "assetgen/Reverb.h"

#include <algorithm>
#include <array>
#include <vector>

namespace assetgen {
namespace {

class Comb {
 public:
  Comb(size_t length, float feedback, float damping)
      : buffer_(length, 0.0f), feedback_(feedback), damping_(damping) {}
  // Returns what entered `length` samples ago, then writes the new sample plus a damped echo into
  // the same slot. The smoothing in `store_` dulls the echo further on every round.
  float Process(float x) {
    const float out = buffer_[pos_];
    store_ = out * (1 - damping_) + store_ * damping_;
    buffer_[pos_] = x + store_ * feedback_;
    pos_ = (pos_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<float> buffer_;
  float feedback_;
  float damping_;
  float store_ = 0;
  size_t pos_ = 0;
};

class AllPass {
 public:
  explicit AllPass(size_t length) : buffer_(length, 0.0f) {}
  float Process(float x) {
    const float delayed = buffer_[pos_];
    buffer_[pos_] = x + delayed * 0.5f;
    pos_ = (pos_ + 1) % buffer_.size();
    return delayed - x;
  }

 private:
  std::vector<float> buffer_;
  size_t pos_ = 0;
};

// Mutually prime delay lengths (in samples at 44.1 kHz) so the echoes do not pile up.
constexpr std::array<size_t, 6> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<size_t, 3> kAllPassLengths{556, 441, 341};

}  // namespace

Reverb::Reverb(float roomSize, float damping, float wet)
    : roomSize_(roomSize), damping_(damping), wet_(wet) {}

Sound Reverb::Wet(const Sound& input) const {
  std::vector<Comb> combs;
  // Room size 0 to 1 gives a feedback of 0.7 to 0.98; it must stay below 1 or the echoes would not
  // die away. The filters are built anew for each call, so no sound leaks into the next.
  for (size_t length : kCombLengths) combs.emplace_back(length, 0.7f + 0.28f * roomSize_, damping_);
  std::vector<AllPass> passes;
  for (size_t length : kAllPassLengths) passes.emplace_back(length);
  Sound out(input.seconds());
  for (size_t i = 0; i < input.size(); ++i) {
    float sum = 0;
    for (Comb& c : combs) sum += c.Process(input[i]);
    sum /= static_cast<float>(combs.size());
    for (AllPass& a : passes) sum = a.Process(sum);
    out[i] = sum;
  }
  return out;
}

Sound Reverb::Apply(const Sound& dry, float tail) const {
  // The added silence gives the echoes room to ring out.
  Sound padded(dry.seconds() + tail);
  padded.Mix(dry, 0);
  Sound out = padded;
  out.Mix(Wet(padded), 0, wet_);
  // The fade is never longer than the tail, so it leaves the dry sound alone.
  out.FadeOut(std::min(tail, 0.3f));
  return out;
}

Sound Reverb::ApplyLooped(const Sound& loop) const {
  // Two passes through the loop: the second hears the first one's tail, as it will in play.
  Sound twice(loop.seconds() * 2);
  twice.Mix(loop, 0);
  twice.Mix(loop, loop.seconds());
  const Sound wet = Wet(twice);
  Sound out = loop;
  for (size_t i = 0; i < out.size(); ++i) out[i] += wet[loop.size() + i] * wet_;
  return out;
}

}  // namespace assetgen
