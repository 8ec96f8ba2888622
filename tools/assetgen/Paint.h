#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "assetgen/Color.h"

namespace assetgen {

// What fills a shape: a colour for every point of the canvas.
class Paint {
 public:
  struct Stop {
    float at;
    Color color;
  };

  Paint(Color solid);  // NOLINT(google-explicit-constructor): a colour is the common paint
  explicit Paint(std::function<Color(Vec2)> fn) : fn_(std::move(fn)) {}

  static Paint Linear(Vec2 from, Vec2 to, std::initializer_list<Stop> stops);
  static Paint Linear(Vec2 from, Vec2 to, Color a, Color b) { return Linear(from, to, {{0, a}, {1, b}}); }
  static Paint Radial(Vec2 centre, float radius, std::initializer_list<Stop> stops);
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Radial(centre, radius, {{0, inner}, {1, outer}});
  }

  Color operator()(Vec2 p) const { return fn_(p); }

 private:
  static Color Ramp(const std::vector<Stop>& stops, float t);

  std::function<Color(Vec2)> fn_;
};

}  // namespace assetgen
