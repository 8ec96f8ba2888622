#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "assetgen/Color.h"
#include "assetgen/Paint.h"
#include "assetgen/Shape.h"

namespace assetgen {

// An RGBA image in floating point that shapes are painted onto, origin at the top left.
class Canvas {
 public:
  Canvas(int width, int height, Color fill = kTransparent);

  int width() const { return width_; }
  int height() const { return height_; }
  Color Get(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Color c) { pixels_[Index(x, y)] = c; }
  // Bilinear sample at pixel coordinates; `wrap` repeats the image instead of clamping.
  Color Sample(float x, float y, bool wrap = false) const;

  void Fill(const Shape& shape, const Paint& paint, float opacity = 1);
  // Like Fill, but the shape is repeated across the edges so the image stays tileable.
  void FillWrapped(const Shape& shape, const Paint& paint, float opacity = 1);
  // Replaces every pixel with fn(x, y, current colour) (pixel centres at +0.5).
  void Map(const std::function<Color(Vec2, Color)>& fn);
  // Paints `src` over this canvas with its top left at (x, y).
  void Draw(const Canvas& src, int x, int y, float opacity = 1);
  // Paints `src` resampled into the given box (area-averaged when shrinking).
  void DrawScaled(const Canvas& src, Box into);
  // A soft shadow of this image's alpha, offset and blurred, painted beneath it.
  void AddDropShadow(Vec2 offset, float blur, Color color);
  // Gaussian-like blur (three box passes) of the given radius in pixels.
  void Blur(float radius, bool wrap = false);

  // 8-bit RGBA rows, top row first.
  std::vector<uint8_t> ToRgba8() const;
  bool IsOpaque() const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  void FillRegion(const Shape& shape, const Paint& paint, float opacity, Vec2 shift);

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace assetgen
