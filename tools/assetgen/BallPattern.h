#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assetgen/Color.h"

namespace assetgen {

// The surface of one ball design as a function of the direction from the ball's centre, so
// the same design makes both the ball's texture and its round icon.
class BallPattern {
 public:
  // `pixel` is the angular size of one output pixel, used to anti-alias seams and panel edges.
  using Surface = std::function<Color(Vec3 direction, float pixel)>;

  // The panel of the classic 32-panel ball under a direction, and how far (in radians) the
  // direction lies from that panel's nearest edge.
  struct Panel {
    int index;  // 0..11 pentagons, 12..31 hexagons
    bool pentagon;
    float edge;
  };
  static Panel ClassicPanel(Vec3 direction);

  std::string name;
  std::string effect;  // the ball effect this design suits: none, fire, ghost, ice, light, gamma
  Surface surface;

  static const std::vector<BallPattern>& All();
  static const BallPattern& Named(const std::string& name);
};

}  // namespace assetgen
