/*
 * Draws a sound column by column in two passes over the same canvas. The top three tenths show the
 * lowest and highest sample of each column's time slice. The rest shows a windowed Fourier
 * transform centred on the column's time, with level turned into colour by Heat. An empty sound
 * gives just the background.
 */
#include "assetgen/SoundPicture.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace assetgen {
namespace {

using Complex = std::complex<float>;

// Works in place and needs a power-of-two length: samples are first put in bit-reversed order,
// then merged in blocks of 2, 4, 8 and so on.
void Fft(std::vector<Complex>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Swapping just when i < j keeps a pair from being swapped back later.
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const float angle = -2 * kPi / static_cast<float>(len);
    const Complex step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      Complex w(1, 0);
      for (size_t k = 0; k < len / 2; ++k) {
        const Complex u = a[i + k];
        const Complex v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

Color Heat(float t) {
  t = Clamp01(t);
  const Color stops[] = {Color::Hex(0x0b0d1a), Color::Hex(0x3b1c78), Color::Hex(0xc2306b),
                         Color::Hex(0xff9a3a), Color::Hex(0xfff3b0)};
  const float x = t * 4;
  // At t = 1, x is 4; capping i at 3 keeps stops[i + 1] inside the table and the fraction of 1
  // gives the last colour.
  const int i = std::min(3, static_cast<int>(x));
  return Color::Mix(stops[i], stops[i + 1], x - static_cast<float>(i));
}

}  // namespace

Canvas SoundPicture::Draw(const Sound& sound, int width, int height) {
  Canvas c(width, height, Color::Hex(0x11131c));
  const int waveHeight = height * 3 / 10;
  const size_t n = sound.size();
  if (n == 0) return c;
  for (int x = 0; x < width; ++x) {
    const size_t from = n * x / width;
    // A sound with fewer samples than columns still gets one sample per column.
    const size_t to = std::max(from + 1, n * (x + 1) / width);
    float lo = 0, hi = 0;
    for (size_t i = from; i < to && i < n; ++i) lo = std::min(lo, sound[i]), hi = std::max(hi, sound[i]);
    const float mid = waveHeight / 2.0f;
    const int y0 = static_cast<int>(mid - hi * mid);
    const int y1 = static_cast<int>(mid - lo * mid);
    for (int y = std::max(0, y0); y <= std::min(waveHeight - 1, y1); ++y) c.Set(x, y, Color::Hex(0x6fd3ff));
  }
  constexpr size_t kWindow = 1024;
  const int spectrumHeight = height - waveHeight;
  std::vector<Complex> frame(kWindow);
  for (int x = 0; x < width; ++x) {
    const long centre = static_cast<long>(n * x / width);
    for (size_t i = 0; i < kWindow; ++i) {
      const long at = centre + static_cast<long>(i) - static_cast<long>(kWindow / 2);
      const float hann = 0.5f - 0.5f * std::cos(2 * kPi * static_cast<float>(i) / kWindow);
      // Frames that reach past either end of the sound are padded with silence.
      frame[i] = at >= 0 && at < static_cast<long>(n) ? sound[static_cast<size_t>(at)] * hann : 0.0f;
    }
    Fft(frame);
    for (int y = 0; y < spectrumHeight; ++y) {
      const float octave =
          static_cast<float>(spectrumHeight - 1 - y) / static_cast<float>(spectrumHeight - 1);
      const float hz = 40 * std::pow(400.0f, octave);
      // Bins are about 43 Hz apart, so 16 kHz falls in bin 371 and 40 Hz in bin 0.
      const size_t bin = std::min(kWindow / 2 - 1, static_cast<size_t>(hz * kWindow / Sound::kRate));
      // A full-scale sine peaks near kWindow / 4 under the Hann window, which makes it 0 dB; the
      // small addend keeps log10 finite in silence.
      const float db = 20 * std::log10(std::abs(frame[bin]) / (kWindow / 4) + 1e-6f);
      c.Set(x, waveHeight + y, Heat((db + 80) / 80));
    }
  }
  return c;
}

}  // namespace assetgen
