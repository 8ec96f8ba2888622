/*
 * Holds the tables of clothing variants and computes the cloth and boot colours at a surface
 * point. The tables are built once, and callers get references to them. ShirtCloth and BootUpper
 * take an entry plus coordinates u and v, with patterns laid out for about 0..1, and `pixel`, the
 * size of one pixel in those units. Most patterns write their region as a signed distance, which
 * Inside turns into a blend weight, so borders stay smooth at any drawing size.
 */
#include "assetgen/Wardrobe.h"

#include <cmath>

#include "assetgen/Noise.h"

namespace assetgen {
namespace {

using Pattern = Wardrobe::Shirt::Pattern;
using Style = Wardrobe::Boot::Style;
using Kind = Wardrobe::Hat::Kind;

// Coverage of the region where `d` < 0, anti-aliased over `pixel`.
float Inside(float d, float pixel) {
  // The border itself gets 0.5, and full coverage is reached half a pixel inside: d = -0.01 with a
  // pixel of 0.04 gives 0.75.
  return Clamp01(0.5f - d / pixel);
}

}  // namespace

const std::vector<Wardrobe::Shirt>& Wardrobe::Shirts() {
  // Built on the first call and kept until the program ends, so references to entries stay valid.
  // Entries are positional: swapping two colours still compiles but changes the look.
  static const std::vector<Shirt> shirts = {
      {"red", Pattern::kPlain, Color::Hex(0xd7262e), Color::Hex(0xa81a21), Color::Hex(0xffffff)},
      {"stripes_blue", Pattern::kStripes, Color::Hex(0x1f5fd1), Color::Hex(0xf4f6fb), Color::Hex(0x0f2f6e)},
      {"hoops_green", Pattern::kHoops, Color::Hex(0x1b9e4b), Color::Hex(0xf4f6f0), Color::Hex(0x0c4f25)},
      {"halves_black_gold", Pattern::kHalves, Color::Hex(0x1c1c22), Color::Hex(0xf2b632),
       Color::Hex(0xf2b632)},
      {"sash_white_red", Pattern::kSash, Color::Hex(0xf7f7f4), Color::Hex(0xd7262e), Color::Hex(0x1c1c22)},
      {"chevron_orange", Pattern::kChevron, Color::Hex(0xff7a1a), Color::Hex(0x20232b), Color::Hex(0x20232b)},
      {"checkers_purple", Pattern::kCheckers, Color::Hex(0x6a3fc4), Color::Hex(0x9b7be6),
       Color::Hex(0xf2e9ff)},
      {"fade_sky", Pattern::kFade, Color::Hex(0x7fd3ff), Color::Hex(0x1f6fd1), Color::Hex(0xffffff)},
  };
  return shirts;
}

const std::vector<Wardrobe::Shorts>& Wardrobe::AllShorts() {
  static const std::vector<Shorts> shorts = {
      {"white", Color::Hex(0xf4f5f7), Color::Hex(0x1f5fd1)},
      {"black", Color::Hex(0x1f2026), Color::Hex(0xf2b632)},
      {"navy", Color::Hex(0x1a2a5e), Color::Hex(0xffffff)},
      {"red", Color::Hex(0xc8222a), Color::Hex(0xffffff)},
      {"green", Color::Hex(0x178a43), Color::Hex(0xf4f5f7)},
      {"sky", Color::Hex(0x6cc4f5), Color::Hex(0x1a2a5e)},
  };
  return shorts;
}

const std::vector<Wardrobe::Boot>& Wardrobe::Boots() {
  // Several boots share a style and differ in colours alone, so a new colourway needs just a row
  // here, while a new style also needs a case in BootUpper.
  static const std::vector<Boot> boots = {
      {"classic_black", Style::kStripes, Color::Hex(0x1d1e24), Color::Hex(0xf4f4f4), Color::Hex(0xe9e9e9)},
      {"white_red", Style::kSwoosh, Color::Hex(0xf5f5f2), Color::Hex(0xe0262f), Color::Hex(0xe0262f)},
      {"neon_yellow", Style::kSwoosh, Color::Hex(0xe6ff2e), Color::Hex(0x1d1e24), Color::Hex(0x1d1e24)},
      {"blue_flash", Style::kSplit, Color::Hex(0x1e63e0), Color::Hex(0x7fe3ff), Color::Hex(0xf5f5f2)},
      {"pink_glow", Style::kSwoosh, Color::Hex(0xff4fb0), Color::Hex(0xffffff), Color::Hex(0xffc2e4)},
      {"green_viper", Style::kScales, Color::Hex(0x22b04a), Color::Hex(0x0d3d1b), Color::Hex(0xd8ff5a)},
      {"orange_blaze", Style::kFlame, Color::Hex(0xff7a12), Color::Hex(0xffd23a), Color::Hex(0x2a1a10)},
      {"gold", Style::kMetal, Color::Hex(0xf2c440), Color::Hex(0xfff0a6), Color::Hex(0x8a5a06)},
      {"silver", Style::kMetal, Color::Hex(0xc9ced8), Color::Hex(0xffffff), Color::Hex(0x4a4f5c)},
      {"purple_storm", Style::kSplit, Color::Hex(0x6b36d6), Color::Hex(0xff5ad8), Color::Hex(0x1d1e24)},
      {"red_fire", Style::kFlame, Color::Hex(0xc8161f), Color::Hex(0xff9a1a), Color::Hex(0x1d1e24)},
      {"ice", Style::kScales, Color::Hex(0xbdefff), Color::Hex(0x3aa6e0), Color::Hex(0xffffff)},
  };
  return boots;
}

const std::vector<Wardrobe::Hat>& Wardrobe::Hats() {
  // The kind does not identify a hat, as both caps share one; the name tells them apart.
  static const std::vector<Hat> hats = {
      {"cap_red", Kind::kCap, Color::Hex(0xd7262e), Color::Hex(0xffffff)},
      {"cap_blue", Kind::kCap, Color::Hex(0x1f5fd1), Color::Hex(0xf2b632)},
      {"beanie_green", Kind::kBeanie, Color::Hex(0x1b9e4b), Color::Hex(0xf4f6f0)},
      {"bucket_sand", Kind::kBucket, Color::Hex(0xd9b97a), Color::Hex(0x6b4a22)},
      {"headband_white", Kind::kHeadband, Color::Hex(0xf7f7f4), Color::Hex(0xd7262e)},
      {"crown_gold", Kind::kCrown, Color::Hex(0xf2c440), Color::Hex(0xe0262f)},
  };
  return hats;
}

const std::vector<Wardrobe::Skin>& Wardrobe::Skins() {
  // Ordered from the lightest first colour to the darkest, so sorting or inserting rows carelessly
  // would break that ranking.
  static const std::vector<Skin> skins = {
      {"light", Color::Hex(0xf6d3b8), Color::Hex(0xe0b25a), 0},
      {"fair", Color::Hex(0xe9b894), Color::Hex(0x6b4322), 0},
      {"tan", Color::Hex(0xc98e62), Color::Hex(0x2e1c10), 2},
      {"brown", Color::Hex(0xa06a42), Color::Hex(0x20140c), 2},
      {"dark", Color::Hex(0x6e4529), Color::Hex(0x140c08), 1},
      {"deep", Color::Hex(0x4a2e1c), Color::Hex(0x0c0806), 1},
  };
  return skins;
}

const std::vector<Wardrobe::Outfit>& Wardrobe::Outfits() {
  // Each outfit carries a complete shirt of its own, separate from the Shirts() table, so a change
  // there does not reach these.
  static const std::vector<Outfit> outfits = {
      {"lime",
       {"lime", Pattern::kPlain, Color::Hex(0x9be22d), Color::Hex(0x5d9a12), Color::Hex(0x1c1c22)},
       Color::Hex(0x1c1c22),
       Color::Hex(0x9be22d),
       {Color::Hex(0x1b9e4b), Color::Hex(0xffffff), Color::Hex(0xd7262e)},
       true},
      {"magenta",
       {"magenta", Pattern::kFade, Color::Hex(0xff4fb0), Color::Hex(0x9a1a6a), Color::Hex(0xffffff)},
       Color::Hex(0xffffff),
       Color::Hex(0xff4fb0),
       {Color::Hex(0x1f5fd1), Color::Hex(0xffffff), Color::Hex(0xd7262e)},
       false},
      {"orange",
       {"orange", Pattern::kHoops, Color::Hex(0xff8a1a), Color::Hex(0x20232b), Color::Hex(0x20232b)},
       Color::Hex(0x20232b),
       Color::Hex(0xff8a1a),
       {Color::Hex(0x1c1c22), Color::Hex(0xd7262e), Color::Hex(0xf2c440)},
       false},
      {"cyan",
       {"cyan", Pattern::kStripes, Color::Hex(0x26c6da), Color::Hex(0x0d6f7c), Color::Hex(0xffffff)},
       Color::Hex(0x0d6f7c),
       Color::Hex(0xffffff),
       {Color::Hex(0x1f9d55), Color::Hex(0xf2c440), Color::Hex(0x1f5fd1)},
       true},
  };
  return outfits;
}

// The switch sets the pattern colour and the grain is applied afterwards, so every pattern gets
// the same weave. Where a pattern multiplies u or v to repeat, `pixel` is multiplied by the same
// factor; otherwise the borders would come out too sharp.
Color Wardrobe::ShirtCloth(const Shirt& shirt, float u, float v, float pixel) {
  Color c = shirt.main;
  switch (shirt.pattern) {
    // The panels are centred at u = 0.14 and 0.86, each 0.06 wide.
    case Pattern::kPlain:
      // Two thin side panels keep a plain shirt from looking unfinished.
      c = Color::Mix(c, shirt.second, Inside(std::abs(std::abs(u - 0.5f) - 0.36f) - 0.03f, pixel));
      break;
    case Pattern::kStripes: {
      // fmod keeps the sign of its input, so adding 70 keeps slightly negative u from breaking the
      // rhythm. The half shifts the stripes so that u = 0.5 falls in the middle of a main-coloured
      // one.
      const float s = std::abs(std::fmod(u * 7 + 0.5f + 70, 1.0f) - 0.5f);
      c = Color::Mix(c, shirt.second, Inside(s - 0.25f, pixel * 7));
      break;
    }
    case Pattern::kHoops: {
      // Six colour pairs run along v. At v = 0 the value is 0.5, so the main colour comes first,
      // and the first second-coloured hoop is centred at v = 1/12.
      const float s = std::abs(std::fmod(v * 6 + 70, 1.0f) - 0.5f);
      c = Color::Mix(c, shirt.second, Inside(s - 0.25f, pixel * 6));
      break;
    }
    case Pattern::kHalves:
      // The distance is negative for u above 0.5, so that half takes the second colour.
      c = Color::Mix(c, shirt.second, Inside(0.5f - u, pixel));
      break;
    case Pattern::kSash:
      // The band's centre runs from u = 0.9 at v = 0 to u = 0.1 at v = 1, and it reaches 0.11 to
      // either side along u.
      c = Color::Mix(c, shirt.second, Inside(std::abs((u - 0.5f) + (v - 0.5f) * 0.8f) - 0.11f, pixel));
      break;
    case Pattern::kChevron: {
      // The centre line has its smallest v, 0.32, at the middle and reaches 0.67 at both sides.
      const float d = std::abs(v - 0.32f - std::abs(u - 0.5f) * 0.7f);
      c = Color::Mix(c, shirt.second, Inside(d - 0.06f, pixel));
      break;
    }
    case Pattern::kCheckers: {
      // floor, unlike a bare cast, keeps cells the same size across zero, where -0.5 must land in
      // cell -1 and not in 0.
      const int cx = static_cast<int>(std::floor(u * 8));
      const int cy = static_cast<int>(std::floor(v * 8));
      if ((cx + cy) % 2 == 0) c = shirt.second;
      break;
    }
    case Pattern::kFade:
      // Pure main colour up to v = 0.1 and pure second colour from 0.95 on.
      c = Color::Mix(shirt.main, shirt.second, SmoothStep(0.1f, 0.95f, v));
      break;
  }
  // Woven grain, so large areas do not look like flat plastic.
  const float grain = Noise::Value(Vec2{u * 180, v * 180}, 3);
  return c.Darker(0.05f * grain);
}

Color Wardrobe::BootUpper(const Boot& boot, float u, float v, float pixel) {
  Color c = boot.upper;
  switch (boot.style) {
    case Style::kStripes:
      for (int i = 0; i < 3; ++i) {
        // At v = 0.5 the stripes sit at u = 0.38, 0.47 and 0.56. They lean by a quarter of v, and
        // being 0.05 wide they leave gaps of 0.04.
        const float centre = 0.38f + 0.09f * static_cast<float>(i) + (v - 0.5f) * 0.25f;
        c = Color::Mix(c, boot.accent, Inside(std::abs(u - centre) - 0.025f, pixel));
      }
      break;
    case Style::kSwoosh: {
      // The centre line goes from v = 0.68 at u = 0.2 to about 0.44 at u = 0.9. The band tapers
      // along the way, its half width falling from 0.06 to 0.018.
      const float curve = 0.62f - 0.35f * (u - 0.2f) + 0.5f * (u - 0.55f) * (u - 0.55f);
      c = Color::Mix(c, boot.accent, Inside(std::abs(v - curve) - 0.06f * (1.2f - u), pixel));
      break;
    }
    case Style::kSplit:
      // The accent fills the side where v exceeds 0.2 + 0.6 * u, for example v above 0.5 at u =
      // 0.5.
      c = Color::Mix(c, boot.accent, Inside(0.2f + 0.6f * u - v, pixel));
      break;
    case Style::kFlame: {
      // The sine makes nearly five tongues across u, and the factor (1 - u) flattens them to
      // nothing at u = 1, where the border settles at 0.35.
      const float flame = 0.55f + 0.18f * std::sin(u * 30) * (1 - u) - 0.2f * u;
      // The noise is added to the distance, not to the colour, so it roughens the border of the
      // flames and leaves their inside even.
      c = Color::Mix(c, boot.accent, Inside(flame - v + Noise::Value(Vec2{u * 12, v * 12}, 9) * 0.1f, pixel));
      break;
    }
    case Style::kScales: {
      // Scales: a staggered grid of rounded cells, every other one in the accent colour.
      const float row = std::floor(v * 7);
      // Odd rows shift by half a cell so the scales interlock like bricks.
      const float cu = u * 12 + (static_cast<int>(row) % 2 == 0 ? 0.0f : 0.5f);
      // Position within the cell, from -0.5 to 0.5 on both axes, with the centre at zero.
      const Vec2 cell{cu - std::floor(cu) - 0.5f, v * 7 - row - 0.5f};
      // Hashing the whole cell numbers instead of u and v gives a scale one colour throughout.
      const bool accent = Noise::Hash(static_cast<int>(std::floor(cu)), static_cast<int>(row), 17) > 0.55f;
      // A radius of 0.38 stays short of the cell border at 0.5, so the plain upper colour shows
      // between scales.
      const float edge = Length(cell) - 0.38f;
      c = Color::Mix(c, accent ? boot.accent : boot.upper.Lighter(0.15f), Inside(edge, pixel * 8));
      break;
    }
    case Style::kMetal:
      // The sine is mapped to 0..1, sweeping gradually between the two colours; with no hard
      // border, `pixel` is not needed.
      c = Color::Mix(boot.upper, boot.accent, 0.5f + 0.5f * std::sin(u * 9 + v * 5));
      break;
  }
  return c;
}

}  // namespace assetgen
