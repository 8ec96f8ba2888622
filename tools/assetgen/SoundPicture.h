#pragma once

#include "assetgen/Canvas.h"
#include "assetgen/Sound.h"

namespace assetgen {

// A sound drawn for the contact sheet: its waveform above and its spectrogram (log frequency,
// 40 Hz at the bottom to 16 kHz at the top) below, so a sound can be looked over like a sprite.
class SoundPicture {
 public:
  static Canvas Draw(const Sound& sound, int width = 256, int height = 160);
};

}  // namespace assetgen
