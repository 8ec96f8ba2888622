#pragma once

namespace assetgen {

// Amplitude over time for one note or hit. Every shape starts from zero and, once released,
// returns to zero smoothly, so that nothing built from it clicks.
class Envelope {
 public:
  // Rises over `attack`, then decays exponentially with time constant `decay`; `length` is
  // where a short fade brings it to exactly zero.
  static Envelope Percussive(float attack, float decay, float length);
  // Attack, decay to `sustain`, hold until `release` starts at `releaseAt`, then fade out.
  static Envelope Adsr(float attack, float decay, float sustain, float releaseAt, float release);

  float At(float t) const;
  float length() const { return length_; }

 private:
  enum class Kind { kPercussive, kAdsr };
  Envelope(Kind kind, float a, float d, float s, float r, float releaseAt, float length)
      : kind_(kind),
        attack_(a),
        decay_(d),
        sustain_(s),
        release_(r),
        releaseAt_(releaseAt),
        length_(length) {}

  float Held(float t) const;

  Kind kind_;
  float attack_;
  float decay_;
  float sustain_;
  float release_;
  float releaseAt_;
  float length_;
};

}  // namespace assetgen
