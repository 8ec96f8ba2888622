/*
 * Assembles a figure from primitive meshes hung on a small tree of joint objects, and can find
 * that tree again later. Build creates the joints from the hips outwards and lets Builder attach
 * the visible parts, with colliders where asked, recording the renderers as it goes. Of relies on
 * the joint names and nesting that Build sets up, so a renamed or moved joint must be changed in
 * both.
 */
#include "scenes/FigureBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/PropBuilder.h"

namespace freekick {
namespace {

using engine::Vector3;

// Shared arguments of one Build call. It holds references, including one to the Figure being
// filled, so it must not outlive that call.
struct Builder {
  engine::World& world;
  Figure& figure;
  const std::string& tag;
  bool collide;

  engine::Transform* Joint(const char* name, engine::Transform* parent, const Vector3& at) {
    engine::GameObject& joint = world.CreateGameObject(name, parent);
    joint.transform().SetLocalPosition(at);
    joint.SetTag(tag);
    return &joint.transform();
  }

  // A limb hanging from its joint: capsule mesh (and collider) centred `offset` below or above it.
  void Capsule(engine::Transform* joint, float radius, float length, const Vector3& offset,
               engine::Color color, bool withCollider) {
    auto& part =
        PropBuilder::Visual(world, "Mesh", joint, offset, PropBuilder::Capsule(radius, length, 12, 4),
                            engine::Material::Lit(color));
    part.SetTag(tag);
    figure.renderers.push_back(part.GetComponent<engine::MeshRenderer>());
    // The mesh is already recorded by now, so a figure without colliders still lists all its
    // renderers.
    if (!collide || !withCollider) return;
    auto& c = part.AddComponent<engine::CapsuleCollider>();
    c.SetRadius(radius);
    c.SetHeight(length);
  }

  void Sphere(engine::Transform* joint, float radius, const Vector3& offset, engine::Color color,
              bool withCollider) {
    auto& part =
        PropBuilder::Visual(world, "Mesh", joint, offset, PropBuilder::Sphere(radius, 14, 10),
                            engine::Material::Lit(color));
    part.SetTag(tag);
    figure.renderers.push_back(part.GetComponent<engine::MeshRenderer>());
    if (collide && withCollider) part.AddComponent<engine::SphereCollider>().SetRadius(radius);
  }
};

}  // namespace

Figure FigureBuilder::Build(engine::World& world, const std::string& name, const Look& look,
                            const std::string& tag, bool collide, engine::Transform* parent) {
  Figure f;
  f.root = &world.CreateGameObject(name, parent);
  f.root->SetTag(tag);
  Builder b{world, f, tag, collide};
  f.hips = b.Joint("Hips", &f.root->transform(), {0, kHipsHeight, 0});
  // Sits exactly on the hips, so the upper body can turn there without carrying the legs, which
  // hang from the hips joint itself.
  f.torso = b.Joint("Torso", f.hips, {0, 0, 0});
  b.Capsule(f.torso, 0.17f, 0.62f, {0, 0.3f, 0}, look.shirt, true);
  b.Capsule(f.torso, 0.15f, 0.34f, {0, 0.02f, 0}, look.shorts, true);
  f.head = b.Joint("Head", f.torso, {0, 0.72f, 0});
  b.Sphere(f.head, 0.12f, {0, 0, 0}, look.skin, true);
  b.Sphere(f.head, 0.125f, {0, 0.035f, 0.01f}, look.hair, false);
  // Flattens the hair, whose renderer was the last one pushed; another part added in between would
  // be squashed instead. Its half height becomes 0.125 * 0.62, about 0.078.
  f.renderers.back()->transform().SetLocalScale({1, 0.62f, 1.03f});
  f.armL = b.Joint("ArmL", f.torso, {kShoulderHalfWidth, kShoulderHeight, 0});
  f.armR = b.Joint("ArmR", f.torso, {-kShoulderHalfWidth, kShoulderHeight, 0});
  for (engine::Transform* arm : {f.armL, f.armR}) {
    // Centred half a length below the shoulder, so that turning the joint swings the arm from its
    // top end. The hand goes at the far end, at rest 0.95 + 0.52 - 0.62 = 0.85 above the root.
    b.Capsule(arm, 0.06f, kArmLength, {0, -kArmLength / 2.0f, 0}, look.shirt, true);
    b.Sphere(arm, 0.065f, {0, -kArmLength, 0}, look.hands, true);
  }
  f.legL = b.Joint("LegL", f.hips, {0.1f, 0, 0});
  f.legR = b.Joint("LegR", f.hips, {-0.1f, 0, 0});
  for (engine::Transform* leg : {f.legL, f.legR}) {
    // The leg ends 0.92 below hips that stand at 0.95, which leaves its end 0.03 above the root.
    b.Capsule(leg, 0.075f, kLegLength, {0, -kLegLength / 2.0f, 0}, look.socks, true);
    // The toe points along -z, the way the figure faces; the sole ends where the leg does.
    auto& boot = PropBuilder::Visual(world, "Boot", leg, {0, 0.04f - kLegLength, -0.05f},
                                     engine::MeshBuilder::Box({0.11f, 0.08f, 0.26f}),
                                     engine::Material::Lit(look.boots));
    boot.SetTag(tag);
    f.renderers.push_back(boot.GetComponent<engine::MeshRenderer>());
  }
  return f;
}

// Looks the joints up by path from the root, so the names must match those given in Build.
Figure FigureBuilder::Of(engine::GameObject& root) {
  Figure f;
  f.root = &root;
  engine::Transform& t = root.transform();
  f.hips = t.Find("Hips");
  f.torso = t.Find("Hips/Torso");
  f.head = t.Find("Hips/Torso/Head");
  f.armL = t.Find("Hips/Torso/ArmL");
  f.armR = t.Find("Hips/Torso/ArmR");
  f.legL = t.Find("Hips/LegL");
  f.legR = t.Find("Hips/LegR");
  f.renderers = root.GetComponentsInChildren<engine::MeshRenderer>(true);
  return f;
}

}  // namespace freekick
