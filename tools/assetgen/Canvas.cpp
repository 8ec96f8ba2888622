/*
 * Paints shapes and other canvases onto a grid of straight-alpha float colours, then blurs,
 * shadows and packs the result into bytes. Fill and FillWrapped both go through FillRegion, which
 * turns a shape's signed distance into coverage, and painting ends in Over, which blends one
 * pixel. Blur and DrawScaled weight colours by alpha before averaging and divide it out
 * afterwards, since the stored colours are not premultiplied. The blur helpers are templates so
 * that the same passes serve whole colours in Blur and bare coverage in AddDropShadow.
 */
#include "assetgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// The remainder keeps the sign of v, so n is added before a second remainder: with n = 8, -1
// becomes 7 and 8 becomes 0.
int Wrap(int v, int n) {
  return ((v % n) + n) % n;
}

// One box pass over a line of values (premultiplied colours or plain coverage).
template <typename T>
void BoxLine(std::vector<T>& line, int radius, bool wrap) {
  // A running sum over 2 * radius + 1 values keeps the cost independent of the radius. Results go
  // to `out` because the sum still needs the unblurred values behind position i.
  const int n = static_cast<int>(line.size());
  std::vector<T> out(line.size());
  auto at = [&](int i) { return line[wrap ? Wrap(i, n) : std::clamp(i, 0, n - 1)]; };
  T sum{};
  for (int i = -radius; i <= radius; ++i) sum = sum + at(i);
  const float k = 1.0f / static_cast<float>(2 * radius + 1);
  for (int i = 0; i < n; ++i) {
    out[i] = sum * k;
    // Moves the window from centre i to i + 1: the value entering on the right is added and the
    // one leaving on the left is dropped.
    sum = sum + at(i + radius + 1) - at(i - radius);
  }
  line.swap(out);
}

// Three box passes of this half width approximate a Gaussian of sigma = radius.
int BoxRadius(float radius) {
  // A box of width w has variance (w * w - 1) / 12, so three of them reach sigma squared when w =
  // sqrt(4 * sigma * sigma + 1). A radius of 4 gives w = 8.06 and a half width of 3.53, rounded to
  // 4. The result is at least 1, so small radii still blur.
  return std::max(1, static_cast<int>(std::lround((std::sqrt(4 * radius * radius + 1) - 1) / 2)));
}

// Blurs a width x height plane of values in place with three box passes each way.
template <typename T>
void BlurPlane(std::vector<T>& plane, int width, int height, float radius, bool wrap) {
  const int box = BoxRadius(radius);
  std::vector<T> line;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y) {
      const auto row = plane.begin() + static_cast<long>(y) * width;
      line.assign(row, row + width);
      BoxLine(line, box, wrap);
      std::copy(line.begin(), line.end(), row);
    }
    // The row pass leaves the line at the plane's width; it must have the plane's height before
    // columns are copied in. The next pass's assign sets it back.
    line.resize(height);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) line[y] = plane[static_cast<size_t>(y) * width + x];
      BoxLine(line, box, wrap);
      for (int y = 0; y < height; ++y) plane[static_cast<size_t>(y) * width + x] = line[y];
    }
  }
}

}  // namespace

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Color Canvas::Sample(float x, float y, bool wrap) const {
  // Pixel centres lie at +0.5, so x = 2.5 returns column 2 unmixed, while x = 3 gives fx = 2.5 and
  // mixes columns 2 and 3 equally.
  const float fx = x - 0.5f;
  const float fy = y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  auto px = [&](int ix, int iy) {
    ix = wrap ? Wrap(ix, width_) : std::clamp(ix, 0, width_ - 1);
    iy = wrap ? Wrap(iy, height_) : std::clamp(iy, 0, height_ - 1);
    return Get(ix, iy);
  };
  const Color top = Color::Mix(px(x0, y0), px(x0 + 1, y0), tx);
  const Color bottom = Color::Mix(px(x0, y0 + 1), px(x0 + 1, y0 + 1), tx);
  return Color::Mix(top, bottom, ty);
}

// The shift moves the shape over the canvas, and points are moved back by it before the shape or
// the paint sees them. A gradient therefore travels with each shifted copy.
void Canvas::FillRegion(const Shape& shape, const Paint& paint, float opacity, Vec2 shift) {
  const Box& b = shape.bounds();
  const int x0 = std::max(0, static_cast<int>(std::floor(b.min.x + shift.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.min.y + shift.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(b.max.x + shift.x)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(b.max.y + shift.y)) + 1);
  // The distance at a block's centre bounds it everywhere in the block, so blocks far from the
  // border are skipped or filled whole; only blocks on the border are looked at pixel by pixel.
  // The margin allows for the distances that are close estimates rather than exact.
  constexpr int kBlock = 8;
  // Half the diagonal of an 8 pixel block is 8 * 0.7071 = 5.66; with the margin the reach is about
  // 9.49. Distances are negative inside, so a block is skipped above 9.49 and filled whole below
  // -9.49.
  constexpr float kReach = kBlock * 0.7071f * 1.5f + 1;
  for (int by = y0; by < y1; by += kBlock) {
    for (int bx = x0; bx < x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock, x1);
      const int ey = std::min(by + kBlock, y1);
      const Vec2 mid = Vec2{(bx + ex) * 0.5f, (by + ey) * 0.5f} - shift;
      const float d = shape.At(mid);
      if (d > kReach) continue;
      const bool inside = d < -kReach;
      for (int y = by; y < ey; ++y) {
        for (int x = bx; x < ex; ++x) {
          const Vec2 p = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - shift;
          // Makes a ramp one pixel wide across the border: a pixel centre on the border gets 0.5,
          // one half a pixel inside gets 1, and one half a pixel outside gets 0.
          const float coverage = inside ? 1.0f : Clamp01(0.5f - shape.At(p));
          if (coverage <= 0) continue;
          Color& dst = pixels_[Index(x, y)];
          dst = Over(dst, paint(p), coverage * opacity);
        }
      }
    }
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
  FillRegion(shape, paint, opacity, {});
}

void Canvas::FillWrapped(const Shape& shape, const Paint& paint, float opacity) {
  const Box& b = shape.bounds();
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  // Tries the shape at its own place and one canvas size away in each direction. On a canvas 256
  // wide, a part that overhangs the right edge by 10 comes back at the left through the shift of
  // -256.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Vec2 shift{dx * w, dy * h};
      if (b.max.x + shift.x < 0 || b.min.x + shift.x > w || b.max.y + shift.y < 0 || b.min.y + shift.y > h)
        continue;
      FillRegion(shape, paint, opacity, shift);
    }
  }
}

void Canvas::Map(const std::function<Color(Vec2, Color)>& fn) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Color& c = pixels_[Index(x, y)];
      c = fn({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, c);
    }
  }
}

void Canvas::Draw(const Canvas& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.height_; ++sy) {
    const int ty = y + sy;
    if (ty < 0 || ty >= height_) continue;
    for (int sx = 0; sx < src.width_; ++sx) {
      const int tx = x + sx;
      if (tx < 0 || tx >= width_) continue;
      Color& dst = pixels_[Index(tx, ty)];
      dst = Over(dst, src.Get(sx, sy), opacity);
    }
  }
}

void Canvas::DrawScaled(const Canvas& src, Box into) {
  // Source pixels per target pixel, so the box must have a width and height above zero. Shrinking
  // 512 pixels into 128 gives 4, hence 4 x 4 taps; beyond a factor of 8 the taps no longer grow.
  const float sx = static_cast<float>(src.width_) / (into.max.x - into.min.x);
  const float sy = static_cast<float>(src.height_) / (into.max.y - into.min.y);
  // Several taps per target pixel keep thin lines from vanishing when an image is shrunk.
  const int taps = std::clamp(static_cast<int>(std::ceil(std::max(sx, sy))), 1, 8);
  // Box edges are cut to whole pixels: one from 10.5 to 20.5 paints columns 10 to 19. Taps that
  // land just before the source's edge are clamped by Sample.
  for (int y = std::max(0, static_cast<int>(into.min.y)); y < std::min(height_, static_cast<int>(into.max.y));
       ++y) {
    for (int x = std::max(0, static_cast<int>(into.min.x));
         x < std::min(width_, static_cast<int>(into.max.x)); ++x) {
      Color acc{};
      for (int j = 0; j < taps; ++j) {
        for (int i = 0; i < taps; ++i) {
          const float u = (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / taps - into.min.x) * sx;
          const float v = (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / taps - into.min.y) * sy;
          const Color c = src.Sample(u, v);
          // Weighting by alpha keeps the colour stored in transparent pixels from tinting the
          // average.
          acc = {acc.r + c.r * c.a, acc.g + c.g * c.a, acc.b + c.b * c.a, acc.a + c.a};
        }
      }
      if (acc.a <= 0) continue;
      // Colour is divided by the summed alpha but alpha by the number of taps: half opaque red and
      // half transparent taps give pure red at alpha 0.5.
      const Color c{acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / static_cast<float>(taps * taps)};
      Color& dst = pixels_[Index(x, y)];
      dst = Over(dst, c, 1);
    }
  }
}

void Canvas::Blur(float radius, bool wrap) {
  // Needed because BoxRadius never returns less than 1, so a zero radius would otherwise still
  // soften the image.
  if (radius <= 0) return;
  for (Color& c : pixels_) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
  BlurPlane(pixels_, width_, height_, radius, wrap);
  for (Color& c : pixels_) {
    // The running sums can leave a tiny rounding residue where alpha should be zero; dividing by
    // it would produce wild colours.
    c = c.a > 1e-6f ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : kTransparent;
  }
}

// The offset is rounded to whole pixels, and the canvas does not grow, so shadow falling past its
// edges is cut off.
void Canvas::AddDropShadow(Vec2 offset, float blur, Color color) {
  // The shadow is one colour, so only its coverage needs blurring.
  Canvas shadow(width_, height_, color.WithAlpha(0));
  const int dx = static_cast<int>(std::lround(offset.x));
  const int dy = static_cast<int>(std::lround(offset.y));
  std::vector<float> alpha(pixels_.size(), 0.0f);
  // These bounds keep x - dx and y - dy inside the image for offsets of either sign. With dx = 5,
  // columns from 5 on read from column 0 on, and the first five stay empty.
  for (int y = std::max(0, dy); y < std::min(height_, height_ + dy); ++y) {
    for (int x = std::max(0, dx); x < std::min(width_, width_ + dx); ++x)
      alpha[Index(x, y)] = Get(x - dx, y - dy).a;
  }
  BlurPlane(alpha, width_, height_, blur, false);
  for (size_t i = 0; i < pixels_.size(); ++i) shadow.pixels_[i].a = color.a * alpha[i];
  // The image is painted over the finished shadow, and only then do the pixels change places,
  // because Draw still reads this canvas.
  shadow.Draw(*this, 0, 0);
  pixels_.swap(shadow.pixels_);
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  for (const Color& c : pixels_) {
    bytes.push_back(ToByte(c.r));
    bytes.push_back(ToByte(c.g));
    bytes.push_back(ToByte(c.b));
    bytes.push_back(ToByte(c.a));
  }
  return bytes;
}

bool Canvas::IsOpaque() const {
  // 254.5 is where ToByte starts rounding up to 255, so the answer agrees with the alpha bytes
  // that ToRgba8 writes.
  return std::all_of(pixels_.begin(), pixels_.end(), [](const Color& c) { return c.a >= 254.5f / 255.0f; });
}

}  // namespace assetgen
