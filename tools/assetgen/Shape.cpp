/*
 * Describes shapes as signed distance functions, negative inside and positive outside, paired with
 * a box that bounds them. Combining or moving shapes wraps the existing functions in a new one,
 * holding copies, so a result does not depend on its sources staying alive. The boxes of the basic
 * shapes are one unit wider than the outline, leaving room for a soft edge.
 */
#include "assetgen/Shape.h"

#include <algorithm>
#include <limits>

namespace assetgen {
namespace {

Box BoundsOf(const std::vector<Vec2>& points, float grow) {
  // Starts inside out so that the first point sets both corners.
  Box box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
          {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (Vec2 p : points) {
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box.Grown(grow);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float len2 = Dot(ba, ba);
  // The clamp keeps the nearest point on the segment; when both ends coincide, the distance is
  // measured to that one point.
  const float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(pa - ba * h);
}

}  // namespace

Box Box::United(const Box& o) const {
  return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
          {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
}

Shape Shape::Circle(Vec2 centre, float radius) {
  return Shape([=](Vec2 p) { return Length(p - centre) - radius; }, Box{centre, centre}.Grown(radius + 1));
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
  // A close approximation of the true distance that is exact on the border, which is all
  // anti-aliasing needs.
  return Shape(
      [=](Vec2 p) {
        const Vec2 q = p - centre;
        const float k0 = Length({q.x / radii.x, q.y / radii.y});
        const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
        // At the very centre the formula would divide by zero, so the distance to the nearest
        // border, the shorter radius, is returned directly.
        return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
      },
      Box{centre - radii, centre + radii}.Grown(1));
}

Shape Shape::Rect(Vec2 min, Vec2 max, float cornerRadius) {
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 half = (max - min) * 0.5f;
  // A corner cannot be rounder than half the shorter side, so a large radius gives a pill.
  const float r = std::min({cornerRadius, half.x, half.y});
  return Shape(
      [=](Vec2 p) {
        // Folds the point into one quarter and measures from the inner rectangle that the corners
        // are rounded around. With half sizes 50 and 20 and r = 10, the centre gives q = (-40,
        // -10) and a distance of -20.
        const Vec2 q{std::abs(p.x - centre.x) - half.x + r, std::abs(p.y - centre.y) - half.y + r};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
      },
      Box{min, max}.Grown(1));
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radius) {
  return Shape([=](Vec2 p) { return SegmentDistance(p, a, b) - radius; }, BoundsOf({a, b}, radius + 1));
}

Shape Shape::Polygon(std::vector<Vec2> points) {
  // Must be computed before the points are moved into the function below.
  const Box bounds = BoundsOf(points, 1);
  return Shape(
      [pts = std::move(points)](Vec2 p) {
        const size_t n = pts.size();
        float d = Dot(p - pts[0], p - pts[0]);
        float sign = 1;
        // For each edge this keeps the smallest squared distance and flips the sign when the edge
        // crosses the point's horizontal line on one side of it. An odd number of flips means
        // inside: the middle of a 10 by 10 square gets one flip and -5.
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
          const Vec2 e = pts[j] - pts[i];
          const Vec2 w = p - pts[i];
          const Vec2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
          d = std::min(d, Dot(b, b));
          const bool c1 = p.y >= pts[i].y;
          const bool c2 = p.y < pts[j].y;
          const bool c3 = e.x * w.y > e.y * w.x;
          if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
      },
      bounds);
}

Shape Shape::Star(Vec2 centre, float outer, float inner, int points, float rotation) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate, starting straight up when `rotation` is 0. Five points
    // make ten corners, 36 degrees apart.
    const float angle = rotation - kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
    pts.push_back(centre + Polar(i % 2 == 0 ? outer : inner, angle));
  }
  return Polygon(std::move(pts));
}

Shape Shape::Ring(Vec2 centre, float radius, float width) {
  return Shape([=](Vec2 p) { return std::abs(Length(p - centre) - radius) - width / 2; },
               Box{centre, centre}.Grown(radius + width / 2 + 1));
}

Shape Shape::Arc(Vec2 centre, float radius, float width, float from, float to) {
  const Vec2 endA = centre + Polar(radius, from);
  const Vec2 endB = centre + Polar(radius, to);
  return Shape(
      [=](Vec2 p) {
        const Vec2 q = p - centre;
        // atan2 yields -pi to pi, so the angle is shifted by full turns into the range that starts
        // at `from` before it is compared with `to`.
        float angle = std::atan2(q.y, q.x);
        while (angle < from) angle += 2 * kPi;
        while (angle > from + 2 * kPi) angle -= 2 * kPi;
        if (angle <= to) return std::abs(Length(q) - radius) - width / 2;
        // Past the sweep the nearer end point counts, which gives the arc round ends.
        return std::min(Length(p - endA), Length(p - endB)) - width / 2;
      },
      Box{centre, centre}.Grown(radius + width / 2 + 1));
}

Shape Shape::Union(const Shape& o) const {
  return Shape([a = distance_, b = o.distance_](Vec2 p) { return std::min(a(p), b(p)); },
               bounds_.United(o.bounds_));
}

Shape Shape::Subtract(const Shape& o) const {
  // Cutting never enlarges a shape, so its own box still holds.
  return Shape([a = distance_, b = o.distance_](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_);
}

Shape Shape::Intersect(const Shape& o) const {
  // For boxes that do not overlap the minimum ends up above the maximum.
  const Box bounds{{std::max(bounds_.min.x, o.bounds_.min.x), std::max(bounds_.min.y, o.bounds_.min.y)},
                   {std::min(bounds_.max.x, o.bounds_.max.x), std::min(bounds_.max.y, o.bounds_.max.y)}};
  return Shape([a = distance_, b = o.distance_](Vec2 p) { return std::max(a(p), b(p)); }, bounds);
}

Shape Shape::Offset(float by) const {
  // Shrinking keeps the old box, which is then larger than the shape but still encloses it.
  return Shape([a = distance_, by](Vec2 p) { return a(p) - by; }, bounds_.Grown(std::max(by, 0.0f)));
}

Shape Shape::Outline(float width) const {
  // The line straddles the border, half its width on either side.
  return Shape([a = distance_, width](Vec2 p) { return std::abs(a(p)) - width / 2; },
               bounds_.Grown(width / 2));
}

Shape Shape::Moved(Vec2 by) const {
  return Shape([a = distance_, by](Vec2 p) { return a(p - by); }, Box{bounds_.min + by, bounds_.max + by});
}

Shape Shape::Rotated(Vec2 pivot, float radians) const {
  const Vec2 corners[] = {
      bounds_.min, {bounds_.max.x, bounds_.min.y}, bounds_.max, {bounds_.min.x, bounds_.max.y}};
  std::vector<Vec2> turned;
  for (Vec2 c : corners) turned.push_back(pivot + Rotate(c - pivot, radians));
  // Turns the point back and asks the unturned shape. The new box encloses the four turned
  // corners, so it can be loose: a 10 by 10 box at 45 degrees becomes about 14.1 wide.
  return Shape([a = distance_, pivot, radians](Vec2 p) { return a(pivot + Rotate(p - pivot, -radians)); },
               BoundsOf(turned, 0));
}

}  // namespace assetgen
