#pragma once

#include <functional>
#include <vector>

#include "assetgen/Vec2.h"

namespace assetgen {

struct Box {
  Vec2 min;
  Vec2 max;
  Box Grown(float by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
  Box United(const Box& o) const;
};

// A 2D region described by its signed distance (negative inside, in pixels) and a bounding box
// outside of which it is known to be empty. Edges are anti-aliased from the distance, so every
// shape, however it was combined, gets smooth borders for free.
class Shape {
 public:
  using Distance = std::function<float(Vec2)>;

  Shape(Distance distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}

  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, Vec2 radii);
  static Shape Rect(Vec2 min, Vec2 max, float cornerRadius = 0);
  // A line from a to b with round ends.
  static Shape Capsule(Vec2 a, Vec2 b, float radius);
  static Shape Polygon(std::vector<Vec2> points);
  static Shape Star(Vec2 centre, float outer, float inner, int points, float rotation);
  static Shape Ring(Vec2 centre, float radius, float width);
  // A ring part between two angles (radians, clockwise on screen since y points down).
  static Shape Arc(Vec2 centre, float radius, float width, float from, float to);

  Shape Union(const Shape& o) const;
  Shape Subtract(const Shape& o) const;
  Shape Intersect(const Shape& o) const;
  // Grows (positive) or shrinks (negative) the shape; also rounds its corners when growing.
  Shape Offset(float by) const;
  // The band of the given width centred on the border.
  Shape Outline(float width) const;
  Shape Moved(Vec2 by) const;
  Shape Rotated(Vec2 pivot, float radians) const;

  float At(Vec2 p) const { return distance_(p); }
  const Box& bounds() const { return bounds_; }

 private:
  Distance distance_;
  Box bounds_;
};

}  // namespace assetgen
