/*
 * Turns gradients into functions from a canvas point to a colour. Linear and Radial reduce the
 * point to a single position, and Ramp looks that up among the stops.
 */
#include "assetgen/Paint.h"

namespace assetgen {

Paint::Paint(Color solid) : fn_([solid](Vec2) { return solid; }) {}

// Needs at least one stop, in ascending order. Positions beyond the ends keep the end colours;
// with stops at 0.55 and 1, 0.775 mixes them half and half.
Color Paint::Ramp(const std::vector<Stop>& stops, float t) {
  if (t <= stops.front().at) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float span = stops[i].at - stops[i - 1].at;
      return Color::Mix(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].at) / span : 1);
    }
  }
  return stops.back().color;
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::initializer_list<Stop> stops) {
  const Vec2 axis = to - from;
  const float len2 = Dot(axis, axis);
  return Paint([from, axis, len2, ramp = std::vector<Stop>(stops)](Vec2 p) {
    return Ramp(ramp, len2 > 0 ? Dot(p - from, axis) / len2 : 0);
  });
}

Paint Paint::Radial(Vec2 centre, float radius, std::initializer_list<Stop> stops) {
  return Paint([centre, radius, ramp = std::vector<Stop>(stops)](Vec2 p) {
    return Ramp(ramp, Length(p - centre) / radius);
  });
}

}  // namespace assetgen
