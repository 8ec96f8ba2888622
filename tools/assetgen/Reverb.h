#pragma once

#include "assetgen/Sound.h"

namespace assetgen {

// A small room: parallel damped combs into series all-passes. Enough to put dry synthesised
// hits into a space (a stadium, a menu) without sounding like a cathedral.
class Reverb {
 public:
  Reverb(float roomSize, float damping, float wet);

  // The dry sound plus its reverberation, `tail` seconds longer than the input.
  Sound Apply(const Sound& dry, float tail) const;
  // For a loop: the reverberation of the end runs on into the start, so the loop stays seamless.
  Sound ApplyLooped(const Sound& loop) const;

 private:
  Sound Wet(const Sound& input) const;

  float roomSize_;
  float damping_;
  float wet_;
};

}  // namespace assetgen
