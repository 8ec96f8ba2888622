/*
 * Paints football designs as functions from a unit direction on the sphere to a colour. Every
 * design but Retro first asks ClassicPanel which of 32 faces the direction falls on and how far
 * the nearest seam is, then builds a body colour and draws the seam over it with Seamed; Retro
 * works out its own leather strips. The pixel argument is the width of one output pixel in the
 * same units as those distances, which lets Line soften borders. All holds the table of designs,
 * and Named looks one up by its name.
 */
#include "assetgen/BallPattern.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assetgen/Noise.h"

namespace assetgen {
namespace {

// The classic ball is a truncated icosahedron blown up into a sphere: 12 pentagons centred on
// the icosahedron's vertices and 20 hexagons on its face centres. The face a direction shows is
// the plane the ray leaves the solid through, which is the largest dot(direction, n) / depth.
struct Face {
  Vec3 normal;
  float depth;
};

// The 12 pentagons come first and the 20 hexagons after them; ClassicPanel relies on that order
// when it tests best < 12.
std::array<Face, 32> MakeFaces() {
  constexpr float phi = 1.6180339887f;
  std::array<Face, 32> faces{};
  int n = 0;
  // Distances from the centre to the pentagon and hexagon faces (edge length 1).
  constexpr float kPentagonDepth = 2.32744f;
  // Hexagons lie a little nearer the centre. Head on, a hexagon scores 1 / 2.26728 = 0.441 and a
  // pentagon 1 / 2.32744 = 0.430, so a hexagon claims more of the sphere than a pentagon.
  constexpr float kHexagonDepth = 2.26728f;
  for (int a : {-1, 1}) {
    for (int b : {-1, 1}) {
      const float x = static_cast<float>(a);
      const float y = static_cast<float>(b) * phi;
      faces[n++] = {Normalize({0, x, y}), kPentagonDepth};
      faces[n++] = {Normalize({x, y, 0}), kPentagonDepth};
      faces[n++] = {Normalize({y, 0, x}), kPentagonDepth};
    }
  }
  for (int a : {-1, 1}) {
    for (int b : {-1, 1}) {
      for (int c : {-1, 1})
        faces[n++] = {Normalize({static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)}),
                      kHexagonDepth};
    }
  }
  for (int a : {-1, 1}) {
    for (int b : {-1, 1}) {
      // The other cyclic order than the pentagons': these are the centres of their faces.
      const float x = static_cast<float>(a) / phi;
      const float y = static_cast<float>(b) * phi;
      faces[n++] = {Normalize({0, y, x}), kHexagonDepth};
      faces[n++] = {Normalize({y, x, 0}), kHexagonDepth};
      faces[n++] = {Normalize({x, 0, y}), kHexagonDepth};
    }
  }
  return faces;
}

const std::array<Face, 32>& Faces() {
  static const std::array<Face, 32> faces = MakeFaces();
  return faces;
}

// Coverage of a line of half width `half` at distance `d`, anti-aliased over one pixel.
float Line(float d, float half, float pixel) {
  // Gives 1 well inside the line, 0 well outside and 0.5 where d equals half. With half 0.012,
  // pixel 0.004 and d 0.013 it gives -0.25 + 0.5 = 0.25.
  return Clamp01((half - d) / pixel + 0.5f);
}

Color Seamed(const BallPattern::Panel& p, Color body, Color seam, float half, float pixel) {
  return Color::Mix(body, seam, Line(p.edge, half, pixel));
}

// Shading inside a panel that makes it look gently padded.
Color Padded(Color c, const BallPattern::Panel& p) {
  return c.Darker(0.12f * (1 - SmoothStep(0, 0.1f, p.edge)));
}

// Needs at least two colours. With four, t = 0.5 becomes 1.5 and mixes colours 1 and 2 equally; at
// t = 1 the index is held at 2 and the fraction of 1 yields the last colour.
Color Ramp(std::initializer_list<Color> colours, float t) {
  const std::vector<Color> c(colours);
  t = Clamp01(t) * static_cast<float>(c.size() - 1);
  const size_t i = std::min(c.size() - 2, static_cast<size_t>(t));
  return Color::Mix(c[i], c[i + 1], t - static_cast<float>(i));
}

Color Classic(Vec3 d, float pixel, Color hexagon, Color pentagon, Color seam) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  return Seamed(p, Padded(p.pentagon ? pentagon : hexagon, p), seam, 0.012f, pixel);
}

Color Fire(Vec3 d, float pixel) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  const float flame = Noise::Fbm(Vec3{d.x * 3.2f, d.y * 2.0f - 0.0f, d.z * 3.2f}, 11, 4);
  const float heat = Clamp01(flame * 1.2f + d.y * 0.35f - 0.1f);
  Color body =
      Ramp({Color::Hex(0x5a0a05), Color::Hex(0xc4200c), Color::Hex(0xff7a12), Color::Hex(0xffd23a)}, heat);
  if (p.pentagon) body = Color::Mix(Color::Hex(0x1c0b08), body, 0.25f);
  return Seamed(p, Padded(body, p), Color::Hex(0x2a0905), 0.012f, pixel);
}

Color Ice(Vec3 d, float pixel) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  const float frost = Noise::Fbm(d * 4.0f, 23, 4);
  // The noise crosses 0.5 along thin curves. The distance from 0.5 is close to 0 there, so Line
  // turns those curves into cracks.
  const float crack = std::abs(Noise::Fbm(d * 2.5f + Vec3{5, 1, 2}, 29, 3) - 0.5f);
  Color body = Color::Mix(Color::Hex(0xd8f6ff), Color::Hex(0x8fd8f5), frost);
  if (p.pentagon) body = Color::Mix(Color::Hex(0x1d6fb8), Color::Hex(0x2f9be0), frost);
  body = Color::Mix(body, kWhite, Line(crack, 0.012f, pixel * 1.5f) * 0.8f);
  return Seamed(p, Padded(body, p), Color::Hex(0x6ba9c9), 0.011f, pixel);
}

Color Ghost(Vec3 d, float pixel) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  const float swirl = Noise::Fbm(Vec3{d.x * 2 + d.y, d.y * 2, d.z * 2 - d.x}, 37, 4);
  Color body = Color::Mix(Color::Hex(0xf4f1ff), Color::Hex(0xb7a6ee), SmoothStep(0.35f, 0.75f, swirl));
  if (p.pentagon) body = Color::Mix(body, Color::Hex(0x6f5bb8), 0.55f);
  return Seamed(p, Padded(body, p), Color::Hex(0xcfc6f5), 0.010f, pixel);
}

Color Neon(Vec3 d, float pixel) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  const Color glow = p.pentagon ? Color::Hex(0xff3df2) : Color::Hex(0x3df5ff);
  Color body = Color::Mix(Color::Hex(0x0c1230), Color::Hex(0x1a2658), 0.5f + 0.5f * d.y);
  // The glow is 0.55 at the seam and falls to about 0.20 at a distance of 0.05.
  body = Color::Mix(body, glow, 0.55f * std::exp(-p.edge / 0.05f));
  return Seamed(p, body, Color::Hex(0xeaffff), 0.008f, pixel);
}

Color Gamma(Vec3 d, float pixel) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  const float glow = Noise::Fbm(d * 3.0f, 41, 3);
  Color body = Color::Mix(Color::Hex(0x3fbf1c), Color::Hex(0xa8ff3d), glow);
  if (p.pentagon) {
    // A yellow core on each black pentagon, like a warning light.
    body = Color::Mix(Color::Hex(0x141a10), Color::Hex(0xf2e22a),
                      Clamp01((p.edge - 0.16f) / pixel + 0.5f) * 0.85f);
  }
  return Seamed(p, Padded(body, p), Color::Hex(0x0e2a08), 0.012f, pixel);
}

Color Swoosh(Vec3 d, float pixel) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  Color body = Color::Hex(0xfbfbf8);
  // Three sweeping bands, each a wavy great circle.
  const struct {
    Vec3 axis;
    Color colour;
  } bands[] = {{Normalize({0.2f, 1, 0.1f}), Color::Hex(0xe8262b)},
               {Normalize({1, 0.1f, 0.4f}), Color::Hex(0x1e4fd8)},
               {Normalize({0.1f, 0.3f, 1}), Color::Hex(0xffc21a)}};
  for (const auto& band : bands) {
    // side and the second cross product span the plane across the axis, so atan2 gives the
    // longitude around it and the factor 3 makes three full waves. The fixed vector must not be
    // parallel to an axis.
    const Vec3 side = Normalize(Cross(band.axis, {0.3f, 0.5f, 0.8f}));
    const float wave = 0.18f * std::sin(3 * std::atan2(Dot(d, side), Dot(d, Cross(band.axis, side))));
    const float dist = std::abs(Dot(d, band.axis) - wave);
    body = Color::Mix(body, band.colour, Line(dist, 0.075f, pixel));
    body = Color::Mix(body, band.colour.Darker(0.4f), Line(std::abs(dist - 0.075f), 0.007f, pixel) * 0.6f);
  }
  return Seamed(p, body, Color::Hex(0xb9bcc4), 0.006f, pixel);
}

Color Retro(Vec3 d, float pixel) {
  // Eighteen leather strips in six groups of three, as on old laced balls.
  const float ax = std::abs(d.x), ay = std::abs(d.y), az = std::abs(d.z);
  float u = 0;
  float w = 0;
  // The largest component picks one of a cube's faces, and dividing by it brings u and w into -1
  // to 1. u runs across the strips and w along them.
  if (ax >= ay && ax >= az) {
    u = d.y / ax, w = d.z / ax;
  } else if (ay >= az) {
    u = d.z / ay, w = d.x / ay;
  } else {
    u = d.x / az, w = d.y / az;
  }
  // u from -1 to 1 maps to 3 to 6, one unit to a strip. At u = 0 the fraction is 0.5 and strip is
  // 0, the middle; at u = 1/3 the fraction wraps to 0 and strip is 0.5.
  const float strip = std::abs(std::fmod(u * 1.5f + 1.5f + 3, 1.0f) - 0.5f);  // 0.5 at a strip's border
  const float outer = std::min({1 - ax, 1 - ay, 1 - az}) * 2.5f;              // border of the group
  const float edge = std::min((0.5f - strip) / 1.5f, outer);
  const float grain = Noise::Fbm(d * 9.0f, 53, 4);
  Color leather = Color::Mix(Color::Hex(0x8a4a22), Color::Hex(0xb56a33), grain);
  leather = leather.Darker(0.18f * (1 - SmoothStep(0, 0.08f, edge)));
  const float stitches = 0.5f + 0.5f * std::sin(w * 60);
  leather = Color::Mix(leather, Color::Hex(0xe9d7b4),
                       Line(std::abs(edge - 0.03f), 0.006f, pixel) * SmoothStep(0.3f, 0.7f, stitches));
  return Color::Mix(leather, Color::Hex(0x3a1a0a), Line(edge, 0.008f, pixel));
}

Color Rainbow(Vec3 d, float pixel) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  static const Color palette[] = {Color::Hex(0xff4d4d), Color::Hex(0xffa62b), Color::Hex(0xffe14d),
                                  Color::Hex(0x58d66b), Color::Hex(0x36b5ff), Color::Hex(0x8a63ff)};
  // Hexagon indices run from 12 to 31. Index 12 gives 84 % 6 = 0 and index 13 gives 91 % 6 = 1, so
  // the palette repeats every six hexagons.
  const Color body = p.pentagon ? kWhite : palette[(p.index * 7) % 6];
  return Seamed(p, Padded(body, p), Color::Hex(0x3b3b46), 0.011f, pixel);
}

Color Galaxy(Vec3 d, float pixel) {
  const BallPattern::Panel p = BallPattern::ClassicPanel(d);
  const float cloud = Noise::Fbm(d * 2.5f, 61, 5);
  Color body = Ramp({Color::Hex(0x070a22), Color::Hex(0x2a1460), Color::Hex(0x8a2f9e), Color::Hex(0xff7fbf)},
                    SmoothStep(0.3f, 0.85f, cloud));
  const float star = Noise::Value(d * 60.0f, 67);
  body = Color::Mix(body, kWhite, SmoothStep(0.93f, 0.99f, star));
  return Seamed(p, body, Color::Hex(0x9aa6d8), 0.006f, pixel);
}

}  // namespace

BallPattern::Panel BallPattern::ClassicPanel(Vec3 direction) {
  const auto& faces = Faces();
  int best = 0;
  int second = 1;
  float bestScore = -1e9f;
  float secondScore = -1e9f;
  for (int i = 0; i < 32; ++i) {
    const float s = Dot(direction, faces[i].normal) / faces[i].depth;
    if (s > bestScore) {
      // The old best moves down to second before it is replaced; the opposite order would lose it.
      second = best, secondScore = bestScore;
      best = i, bestScore = s;
    } else if (s > secondScore) {
      second = i, secondScore = s;
    }
  }
  // Distance to the edge plane between the two faces, measured on the unit sphere.
  const Vec3 gap =
      faces[best].normal * (1 / faces[best].depth) - faces[second].normal * (1 / faces[second].depth);
  // The score difference equals dot(direction, gap), so dividing by the length of gap gives the
  // distance to the plane between the faces, 0 on a seam. The remaining factors nearly cancel: at
  // a pentagon's centre 0.45 / 0.43 is about 1.05.
  const float edge = (bestScore - secondScore) / std::sqrt(Dot(gap, gap)) / bestScore * 0.45f;
  return {best, best < 12, edge};
}

const std::vector<BallPattern>& BallPattern::All() {
  // Built on the first call and kept afterwards, so the references that Named returns stay valid.
  // "classic" has to stay first because Named falls back to the front entry for an unknown name.
  static const std::vector<BallPattern> all = {
      {"classic", "none",
       [](Vec3 d, float px) {
         return Classic(d, px, Color::Hex(0xf6f6f2), Color::Hex(0x18181c), Color::Hex(0x8d8d95));
       }},
      {"striker", "none",
       [](Vec3 d, float px) { return Classic(d, px, Color::Hex(0xe3262e), kWhite, Color::Hex(0x7a0f14)); }},
      {"swoosh", "none", Swoosh},
      {"retro", "none", Retro},
      {"rainbow", "none", Rainbow},
      {"gold", "light",
       [](Vec3 d, float px) {
         const float sheen = Noise::Fbm(d * 3.0f, 71, 3);
         const Color hex = Color::Mix(Color::Hex(0xffc61a), Color::Hex(0xffe066), sheen);
         return Classic(d, px, hex, Color::Hex(0xe08a00), Color::Hex(0x8a5200));
       }},
      {"neon", "light", Neon},
      {"fire", "fire", Fire},
      {"ice", "ice", Ice},
      {"ghost", "ghost", Ghost},
      {"gamma", "gamma", Gamma},
      {"galaxy", "gamma", Galaxy},
  };
  return all;
}

const BallPattern& BallPattern::Named(const std::string& name) {
  const auto& all = All();
  const auto it = std::find_if(all.begin(), all.end(), [&](const BallPattern& p) { return p.name == name; });
  return it != all.end() ? *it : all.front();
}

}  // namespace assetgen
