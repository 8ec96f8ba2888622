// Cloth textures of the wearable items and of the goalkeeper and wall outfits. Each wraps
// once around its body part: u runs around (0.5 the front), v from top to bottom.
#include <algorithm>
#include <cmath>
#include <functional>

#include "assetgen/Font.h"
#include "assetgen/Noise.h"
#include "assetgen/Wardrobe.h"
#include "assetgen/families/Families.h"

namespace assetgen {
namespace {

// Around the body the front's pattern is mirrored onto the back, so the texture joins itself
// at u = 0 and u = 1 (the middle of the back) and at the sides.
float ChestU(float u) {
  const float f = u - std::floor(u);
  return std::clamp(f < 0.25f ? 0.5f - 2 * f : (f > 0.75f ? 2.5f - 2 * f : 2 * f - 0.5f), 0.0f, 1.0f);
}

// An opaque texture whose every pixel comes from fn(u, v, pixel position).
Canvas Opaque(int width, int height, const std::function<Color(float u, float v, Vec2 p)>& fn) {
  Canvas c(width, height);
  c.Map([&](Vec2 p, Color) {
    return fn(p.x / static_cast<float>(width), p.y / static_cast<float>(height), p).WithAlpha(1);
  });
  return c;
}

Canvas ShirtTexture(const Wardrobe::Shirt& shirt, int number) {
  constexpr int kSize = 256;
  Canvas c = Opaque(kSize, kSize, [&](float u, float v, Vec2) {
    // Collar and hem bands in the trim colour.
    if (v < 0.05f || v > 0.95f) return shirt.trim;
    return Wardrobe::ShirtCloth(shirt, ChestU(u), v, 2.0f / kSize);
  });
  const Vec2 crest{kSize * 0.58f, kSize * 0.24f};
  c.Fill(Shape::Circle(crest, 11), shirt.trim);
  c.Fill(Shape::Star(crest, 8, 3.5f, 5, 0), shirt.main);
  if (const Font* font = Font::Bold()) {
    // The number sits in the middle of the back, which is split between both edges.
    const Font::Style style{
        .size = 64, .color = shirt.trim, .outline = 2.5f, .outlineColor = shirt.trim.Darker(0.5f)};
    for (float x : {0.0f, static_cast<float>(kSize)})
      font->DrawCentred(c, std::to_string(number), {x, kSize * 0.42f}, style);
  }
  return c;
}

Canvas ShortsTexture(const Wardrobe::Shorts& shorts) {
  return Opaque(256, 128, [&](float u, float v, Vec2) {
    if (v < 0.12f) return shorts.main.Darker(0.25f);
    const float side = std::min(std::abs(u - 0.25f), std::abs(u - 0.75f));
    if (side < 0.025f || v > 0.92f) return shorts.stripe;
    return shorts.main.Darker(0.05f * Noise::Value(Vec2{u * 160, v * 80}, 4, 160));
  });
}

Canvas BootTexture(const Wardrobe::Boot& boot) {
  // Laid out as the boot's side: u from heel to toe, v from the ankle to the sole.
  return Opaque(256, 128, [&](float u, float v, Vec2) {
    if (v > 0.82f) return boot.sole.Darker(v > 0.94f ? 0.2f : 0.0f);
    // Lace holes along the middle of the instep.
    const float lace = std::abs(std::fmod(u * 14 + 100, 1.0f) - 0.5f);
    if (u > 0.45f && u < 0.75f && std::abs(v - 0.22f) < 0.05f && lace < 0.25f) return kWhite;
    return Wardrobe::BootUpper(boot, u, v / 0.82f, 1.0f / 256);
  });
}

Canvas HatTexture(const Wardrobe::Hat& hat) {
  Canvas c = Opaque(256, 128, [&](float u, float v, Vec2) {
    if (v > 0.72f && v < 0.86f) return hat.second;
    const Color cloth = Color::Mix(hat.main.Lighter(0.12f), hat.main.Darker(0.1f), v);
    // Six sewn panels meeting at the crown.
    const float seam = std::abs(std::fmod(u * 6 + 60, 1.0f) - 0.5f);
    return seam > 0.47f ? cloth.Darker(0.25f) : cloth;
  });
  c.Fill(Shape::Circle({128, 52}, 18), hat.second);
  c.Fill(Shape::Star({128, 52}, 13, 5.5f, 5, 0), hat.main);
  return c;
}

Canvas SkinTexture(const Wardrobe::Skin& skin) {
  return Opaque(256, 256, [&](float, float, Vec2 p) {
    const float blotch = Noise::Fbm(p * (1 / 32.0f), 12, 3, 8);
    const float pores = Noise::Value(p * 0.5f, 13, 128);
    return skin.tone.Darker(0.06f * blotch).Lighter(0.03f * pores);
  });
}

Canvas GloveTexture(const Wardrobe::Outfit& outfit) {
  return Opaque(128, 128, [&](float u, float v, Vec2 p) {
    if (v > 0.78f) return outfit.gloveTrim;  // the wrist strap
    // Latex grip dots on the palm half.
    const Vec2 cell{std::fmod(p.x, 16.0f) - 8, std::fmod(p.y, 16.0f) - 8};
    if (v < 0.7f && u > 0.5f && Length(cell) < 3.5f) return outfit.gloves.Lighter(0.25f);
    return outfit.gloves;
  });
}

Canvas FlagTexture(const Wardrobe::Outfit& outfit) {
  return Opaque(256, 128, [&](float u, float v, Vec2) {
    const float along = outfit.flagVertical ? u : v;
    const Color band = outfit.flag[std::min(2, static_cast<int>(along * 3))];
    // Soft folds, as if the cloth were hanging.
    const float fold = 0.5f + 0.5f * std::sin(u * 14 + v * 2);
    return band.Darker(0.12f * fold);
  });
}

template <typename Design>
void AddTextures(Generator& g, const std::string& folder, const std::vector<Design>& designs,
                 Canvas (*make)(const Design&), const std::string& note) {
  for (const Design& design : designs) {
    const std::string path = "Textures/" + folder + "/" + design.name + ".png";
    g.Add(path,
          [path, design, make, note](AssetWriter& out) { out.Image(path, "texture", make(design), note); });
  }
}

}  // namespace

void AddKitTextures(Generator& g) {
  const auto& shirts = Wardrobe::Shirts();
  for (size_t i = 0; i < shirts.size(); ++i) {
    const std::string path = "Textures/Shirts/" + shirts[i].name + ".png";
    const Wardrobe::Shirt shirt = shirts[i];
    const int number = static_cast<int>(i) + 7;
    g.Add(path, [path, shirt, number](AssetWriter& out) {
      out.Image(path, "texture", ShirtTexture(shirt, number),
                "u around the torso (0.5 chest, 0 and 1 the back), v collar to hem");
    });
  }
  AddTextures(g, "Shorts", Wardrobe::AllShorts(), ShortsTexture,
              "u around the hips (side stripes at 0.25, 0.75), v waist to hem");
  AddTextures(g, "Boots", Wardrobe::Boots(), BootTexture, "side view: u heel to toe, v ankle to sole");
  AddTextures(g, "Hats", Wardrobe::Hats(), HatTexture, "u around the head (badge at 0.5), v crown to band");
  AddTextures(g, "Skins", Wardrobe::Skins(), SkinTexture, "tileable");
  for (const Wardrobe::Outfit& outfit : Wardrobe::Outfits()) {
    const std::string wear = "Textures/Outfits/wear_" + outfit.name + ".png";
    const Wardrobe::Outfit o = outfit;
    g.Add(wear, [wear, o](AssetWriter& out) {
      out.Image(wear, "texture", ShirtTexture(o.wear, 1), "goalkeeper and wall outfit; shirt layout");
    });
    const std::string gloves = "Textures/Outfits/gloves_" + outfit.name + ".png";
    g.Add(gloves, [gloves, o](AssetWriter& out) {
      out.Image(gloves, "texture", GloveTexture(o), "v finger tips to wrist");
    });
    const std::string flag = "Textures/Outfits/flag_" + outfit.name + ".png";
    g.Add(flag, [flag, o](AssetWriter& out) { out.Image(flag, "texture", FlagTexture(o)); });
  }
}

}  // namespace assetgen
