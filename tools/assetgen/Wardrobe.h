#pragma once

#include <string>
#include <vector>

#include "assetgen/Color.h"

namespace assetgen {

// The designs of the wearable items, shared by their icons and their textures so that what a
// player picks in the shop is what the footballer wears.
class Wardrobe {
 public:
  struct Shirt {
    enum class Pattern { kPlain, kStripes, kHoops, kHalves, kSash, kChevron, kCheckers, kFade };
    std::string name;
    Pattern pattern;
    Color main;
    Color second;
    Color trim;
  };
  struct Shorts {
    std::string name;
    Color main;
    Color stripe;
  };
  struct Boot {
    enum class Style { kStripes, kSwoosh, kSplit, kFlame, kScales, kMetal };
    std::string name;
    Style style;
    Color upper;
    Color accent;
    Color sole;
  };
  struct Hat {
    enum class Kind { kCap, kBeanie, kBucket, kHeadband, kVisor, kCrown };
    std::string name;
    Kind kind;
    Color main;
    Color second;
  };
  struct Skin {
    std::string name;
    Color tone;
    Color hair;
    int family;  // the tone family used to pick body variants: 0 white, 1 black, 2 brown
  };
  // Goalkeeper and wall outfits, with the gloves and flag that go with each.
  struct Outfit {
    std::string name;
    Shirt wear;
    Color gloves;
    Color gloveTrim;
    Color flag[3];
    bool flagVertical;
  };

  static const std::vector<Shirt>& Shirts();
  static const std::vector<Shorts>& AllShorts();
  static const std::vector<Boot>& Boots();
  static const std::vector<Hat>& Hats();
  static const std::vector<Skin>& Skins();
  static const std::vector<Outfit>& Outfits();

  // The shirt's cloth at (u, v) in 0..1: u across the chest (0.5 the centre), v from collar
  // to hem. Icons and textures both paint from this.
  static Color ShirtCloth(const Shirt& shirt, float u, float v, float pixel);
  // The boot's upper at (u, v): u from heel (0) to toe (1), v from ankle to sole.
  static Color BootUpper(const Boot& boot, float u, float v, float pixel);
};

}  // namespace assetgen
