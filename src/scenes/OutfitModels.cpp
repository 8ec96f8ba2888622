/*
 * Builds a standing figure from primitive meshes, with every wearable piece as a child object that
 * can be shown or hidden by itself. BuildOutfitFigure lays down the fixed socks, eyes and hair,
 * then fills the setter's lists: Models turns a catalog list into a vector addressed by record
 * index, and ArmVariants makes the arm versions of one tone. Each make function gets a Parts bound
 * to its model's transform, so what it adds shows and hides with that model. The GuiManager
 * catalogs are read during the build, so they must be filled before it. GiveRandomHair runs on the
 * finished figure.
 */
#include "scenes/OutfitModels.h"

#include <algorithm>
#include <vector>

#include "core/GuiManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "scenes/PropBuilder.h"
#include "shop/OutfitSetter.h"
#include "shop/RandomSkin.h"

namespace freekick {
namespace {

using engine::GameObject;
using engine::Vector3;

// Joint heights above the figure's root and the arms' sideways offset. Bare arms, hands and
// sleeves are all measured from them, so a change here moves skin and cloth together.
constexpr float kShoulderY = 1.47f, kElbowY = 1.17f, kWristY = 0.88f, kArmX = 0.23f;
constexpr float kHeadY = 1.67f;
// The first colour is the one a new figure wears; GiveRandomHair draws from the whole table.
constexpr engine::Color kHairs[] = {
    {0.1f, 0.07f, 0.05f, 1}, {0.55f, 0.35f, 0.12f, 1}, {0.9f, 0.78f, 0.45f, 1}, {0.02f, 0.02f, 0.02f, 1}};

// An empty path gives a plain material in the tint alone, with no texture load.
std::shared_ptr<engine::Material> Skinned(const std::string& texture, engine::Color tint = {1, 1, 1, 1}) {
  return engine::Material::Lit(tint, texture.empty() ? nullptr : engine::Texture::Load(texture));
}

// Binds a world and a parent so that the builders need only shape, place and material. It owns
// neither, so it must not outlive them.
struct Parts {
  engine::World& world;
  engine::Transform* under;

  // The capsule's texture seam is at +x with u = 0.5 facing -x; turning it a quarter about y puts the
  // texture's centre (a shirt's chest) toward the figure's front.
  GameObject& Capsule(const char* name, float radius, float from, float to, float x,
                      const std::shared_ptr<engine::Material>& material) {
    // The capsule is centred between its two ends, so `from` must lie below `to`: the torso's 0.95
    // to 1.57 gives a centre at 1.26 and a length of 0.62.
    GameObject& part = PropBuilder::Visual(world, name, under, {x, (from + to) / 2, 0},
                                           PropBuilder::Capsule(radius, to - from, 16, 4), material);
    part.transform().SetLocalEulerAngles({0, -90, 0});
    return part;
  }
  GameObject& Sphere(const char* name, float radius, Vector3 at, const std::shared_ptr<engine::Material>& m) {
    return PropBuilder::Visual(world, name, under, at, PropBuilder::Sphere(radius, 18, 12), m);
  }
  GameObject& Box(const char* name, Vector3 size, Vector3 at, const std::shared_ptr<engine::Material>& m) {
    return PropBuilder::Visual(world, name, under, at, PropBuilder::Box(size), m);
  }
  GameObject& Cylinder(const char* name, float radius, float height, Vector3 at,
                       const std::shared_ptr<engine::Material>& m) {
    GameObject& part =
        PropBuilder::Visual(world, name, under, at, PropBuilder::Cylinder(radius, height, 20), m);
    part.transform().SetLocalEulerAngles({0, -90, 0});
    return part;
  }
  // Both sides carry the same name, so a lookup by name cannot tell left from right.
  void Pair(const char* name, float radius, float from, float to, float x,
            const std::shared_ptr<engine::Material>& m) {
    Capsule(name, radius, from, to, x, m);
    Capsule(name, radius, from, to, -x, m);
  }
};

// The models of a kind, at the records' indexes; a model no record names stays empty.
template <class Items, class Make>
std::vector<GameObject*> Models(engine::World& world, GameObject& figure, const char* kind,
                                const Items& items, Make make) {
  // The size comes from the highest index, not from the number of records: indexes 0, 2 and 5 make
  // six slots. An empty catalog makes an empty vector.
  int count = 0;
  for (const auto& item : items) count = std::max(count, item->index + 1);
  std::vector<GameObject*> models(static_cast<size_t>(count), nullptr);
  // Gaps get an object too, so no slot stays null and position k is always model k.
  for (int k = 0; k < count; ++k) {
    models[k] = &world.CreateGameObject(std::string(kind) + std::to_string(k), &figure.transform());
  }
  for (const auto& item : items) {
    // A negative index has no slot and would reach outside the vector. Two records with the same
    // index add their parts to one model.
    if (item->index < 0) continue;
    Parts parts{world, &models[item->index]->transform()};
    make(parts, *item);
  }
  return models;
}

bool Contains(const std::string& text, const char* what) {
  return text.find(what) != std::string::npos;
}

void Hat(Parts& p, const HatInfo& hat) {
  // The model stays without parts, so choosing this hat shows a bare head.
  if (hat.skin.empty()) return;
  const auto m = Skinned(hat.skin);
  const float top = kHeadY + 0.02f;
  // The shape is chosen by words in the texture path, and the first match wins: a path holding
  // both "cap" and "bucket" makes a cap. A path with none of the words falls through to the crown.
  if (Contains(hat.skin, "cap")) {
    // Flattened, the crown still has to clear the hair: its top is 1.725 + 0.128 * 0.7 = 1.815,
    // while the hair ends at 1.705 + 0.128 * 0.75 = 1.801.
    p.Sphere("Crown", 0.128f, {0, top + 0.035f, 0}, m).transform().SetLocalScale({1, 0.7f, 1});
    p.Box("Peak", {0.2f, 0.015f, 0.13f}, {0, top + 0.01f, -0.16f}, m);
  } else if (Contains(hat.skin, "beanie")) {
    p.Sphere("Beanie", 0.132f, {0, top + 0.02f, 0}, m).transform().SetLocalScale({1, 0.95f, 1});
    p.Sphere("Bobble", 0.04f, {0, top + 0.15f, 0}, m);
  } else if (Contains(hat.skin, "headband")) {
    p.Cylinder("Band", 0.126f, 0.045f, {0, top, 0}, m);
  } else if (Contains(hat.skin, "bucket")) {
    p.Cylinder("Bucket", 0.13f, 0.12f, {0, top + 0.05f, 0}, m);
    p.Cylinder("Brim", 0.2f, 0.012f, {0, top - 0.01f, 0}, m);
  } else {
    // A crown: a gold band with points.
    p.Cylinder("Band", 0.115f, 0.07f, {0, top + 0.08f, 0}, m);
    for (int i = 0; i < 5; ++i) {
      // Points stand 72 degrees apart, and the first, at angle 0, lands at z = -0.11, the figure's
      // front.
      const float a = engine::Mathf::PI * 2 * static_cast<float>(i) / 5;
      p.Sphere("Point", 0.025f, {0.11f * std::sin(a), top + 0.14f, -0.11f * std::cos(a)}, m);
    }
  }
}

// One tone family's arm variants: bare forearms, hands only, bare arms.
std::vector<GameObject*> ArmVariants(engine::World& world, GameObject& figure, const char* family,
                                     const std::string& texture) {
  const auto m = Skinned(texture);
  std::vector<GameObject*> variants;
  for (int s = 0; s < 3; ++s) {
    GameObject& v = world.CreateGameObject(std::string(family) + std::to_string(s), &figure.transform());
    Parts p{world, &v.transform()};
    // Variant 2 reaches from the wrist at 0.88 up to 1.44, just under the shoulder, while variant
    // 0 stops at the elbow, 1.17. Variant 1 skips the arm and keeps the hands. This order has to
    // agree with the `subSkinIndex` values that the shirts test for their sleeves.
    const float from = s == 2 ? kShoulderY - 0.03f : kElbowY;
    if (s != 1) p.Pair("Arm", 0.058f, kWristY, from, kArmX, m);
    p.Sphere("HandL", 0.062f, {kArmX, kWristY - 0.04f, 0}, m);
    p.Sphere("HandR", 0.062f, {-kArmX, kWristY - 0.04f, 0}, m);
    variants.push_back(&v);
  }
  return variants;
}

}  // namespace

GameObject& BuildOutfitFigure(engine::World& world, const std::string& name, engine::Transform* parent,
                              OutfitSetter& setter) {
  GameObject& figure = world.CreateGameObject(name, parent);
  Parts base{world, &figure.transform()};
  const auto socks = engine::Material::Lit({0.95f, 0.95f, 0.95f, 1});
  base.Pair("Sock", 0.07f, 0.1f, 0.5f, 0.1f, socks);
  const auto eyes = engine::Material::Lit({0.08f, 0.08f, 0.1f, 1});
  base.Sphere("EyeL", 0.018f, {0.045f, kHeadY - 0.005f, -0.11f}, eyes);
  base.Sphere("EyeR", 0.018f, {-0.045f, kHeadY - 0.005f, -0.11f}, eyes);
  // A cap of hair over the crown, its fringe just above the eyes: it must rise above the head's top.
  base.Sphere("Hair", 0.128f, {0, kHeadY + 0.035f, 0.015f}, engine::Material::Lit(kHairs[0]))
      .transform()
      .SetLocalScale({1, 0.75f, 1});

  // Arms are left out of the body models because how much of them shows depends on the shirt.
  setter.playerSkins = Models(world, figure, "Body", GuiManager::skins(), [](Parts& p, const SkinInfo& skin) {
    const auto m = Skinned(skin.skin);
    p.Sphere("Head", 0.12f, {0, kHeadY, 0}, m);
    p.Capsule("Neck", 0.05f, 1.5f, 1.6f, 0, m);
    p.Pair("Knee", 0.072f, 0.45f, 0.78f, 0.1f, m);
  });
  setter.playerSubSkinsWhite = ArmVariants(world, figure, "White", "Textures/Skins/fair");
  setter.playerSubSkinsBlack = ArmVariants(world, figure, "Black", "Textures/Skins/deep");
  setter.playerSubSkinsBrown = ArmVariants(world, figure, "Brown", "Textures/Skins/tan");
  setter.playerTShirts =
      Models(world, figure, "Shirt", GuiManager::equipations(), [](Parts& p, const EquipationInfo& shirt) {
        const auto m = Skinned(shirt.skin);
        // Torso and hips overlap between 0.95 and 1.08; the torso's slightly larger radius, 0.17
        // against 0.165, keeps the shirt outside the shorts.
        p.Capsule("Torso", 0.17f, 0.95f, 1.57f, 0, m);
        // The sleeves leave what the shirt's body variant shows bare.
        if (shirt.subSkinIndex == 0) p.Pair("Sleeve", 0.068f, kElbowY - 0.02f, kShoulderY, kArmX, m);
        // The long sleeve ends 0.02 above the wrist, leaving the hand free. Any index other than 0
        // or 1 gets no sleeves.
        if (shirt.subSkinIndex == 1) p.Pair("Sleeve", 0.066f, kWristY + 0.02f, kShoulderY, kArmX, m);
      });
  setter.playerShorts =
      Models(world, figure, "Shorts", GuiManager::shorts(), [](Parts& p, const ShortsInfo& shorts) {
        const auto m = Skinned(shorts.skin);
        p.Capsule("Hips", 0.165f, 0.78f, 1.08f, 0, m);
        p.Pair("Leg", 0.088f, 0.7f, 0.95f, 0.1f, m);
      });
  setter.playerBoots =
      Models(world, figure, "Boots", GuiManager::boots(), [](Parts& p, const BootInfo& boots) {
        const auto m = Skinned(boots.skin);
        for (float x : {0.1f, -0.1f}) {
          // Half the height of 0.08 puts the sole at y = 0, and the shift to z = -0.05 makes the
          // toe reach further forward than the heel reaches back.
          p.Box("Boot", {0.11f, 0.08f, 0.28f}, {x, 0.04f, -0.05f}, m);
        }
      });
  setter.playerHats = Models(world, figure, "Hat", GuiManager::hats(), Hat);
  // Index -1 belongs to no model, so every list starts with nothing chosen.
  for (const auto* list : {&setter.playerSkins, &setter.playerSubSkinsWhite, &setter.playerSubSkinsBlack,
                           &setter.playerSubSkinsBrown, &setter.playerTShirts, &setter.playerShorts,
                           &setter.playerBoots, &setter.playerHats}) {
    OutfitSetter::ShowOnly(*list, -1);
  }
  return figure;
}

void GiveRandomHair(GameObject& figure) {
  engine::Transform* hair = figure.transform().Find("Hair");
  if (!hair) return;
  auto& random = hair->gameObject().AddComponent<RandomSkin>();
  // The materials go in before the draw below, which needs them to choose from.
  for (const engine::Color& color : kHairs) random.materials.push_back(engine::Material::Lit(color));
  random.SetRandomSkin();
}

}  // namespace freekick
