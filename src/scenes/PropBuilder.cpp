/*
 * Makes drawn objects and hands out shared meshes for them. The four shape methods each pack their
 * numbers into a key and go through Shared, which calls MeshBuilder only when no living mesh has
 * that key. Visual attaches whatever mesh it is given, and SolidBox builds on Visual.
 */
#include "scenes/PropBuilder.h"

#include <map>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace freekick {
namespace {

// A shape's kind and its numbers, as MeshBuilder takes them.
using ShapeKey = std::tuple<int, float, float, float, int, int>;

template <class Make>
std::shared_ptr<engine::Mesh> Shared(const ShapeKey& key, Make make) {
  // Each caller's lambda has its own type, so each shape method gets its own instance of this
  // template and its own map. Keys compare floats exactly: sizes that differ in the last bit get
  // separate meshes.
  static std::map<ShapeKey, std::weak_ptr<engine::Mesh>> meshes;
  std::weak_ptr<engine::Mesh>& slot = meshes[key];
  // A new key starts with an empty pointer and a released mesh leaves an expired one; both fail to
  // lock and are filled again below. Since the mesh is shared, changing it would change every
  // object that uses it.
  if (auto mesh = slot.lock()) return mesh;
  auto mesh = make();
  slot = mesh;
  return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> PropBuilder::Capsule(float radius, float height, int segments, int rings) {
  return Shared({0, radius, height, 0, segments, rings},
                [&] { return engine::MeshBuilder::Capsule(radius, height, segments, rings); });
}

std::shared_ptr<engine::Mesh> PropBuilder::Sphere(float radius, int segments, int rings) {
  return Shared({1, radius, 0, 0, segments, rings},
                [&] { return engine::MeshBuilder::Sphere(radius, segments, rings); });
}

std::shared_ptr<engine::Mesh> PropBuilder::Cylinder(float radius, float height, int segments) {
  return Shared({2, radius, height, 0, segments, 0},
                [&] { return engine::MeshBuilder::Cylinder(radius, height, segments); });
}

std::shared_ptr<engine::Mesh> PropBuilder::Box(const engine::Vector3& size) {
  // A box of 1 by 2 by 3 has the key {3, 1, 2, 3, 0, 0}: the kind first, then the sizes, with
  // zeros for the counts it lacks.
  return Shared({3, size.x, size.y, size.z, 0, 0}, [&] { return engine::MeshBuilder::Box(size); });
}

engine::GameObject& PropBuilder::Visual(engine::World& world, std::string name, engine::Transform* parent,
                                        const engine::Vector3& localPosition,
                                        std::shared_ptr<engine::Mesh> mesh,
                                        std::shared_ptr<engine::Material> material) {
  engine::GameObject& object = world.CreateGameObject(std::move(name), parent);
  object.transform().SetLocalPosition(localPosition);
  object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return object;
}

engine::GameObject& PropBuilder::SolidBox(engine::World& world, std::string name, engine::Transform* parent,
                                          const engine::Vector3& localPosition, const engine::Vector3& size,
                                          std::shared_ptr<engine::Material> material) {
  // Asks MeshBuilder directly, so this mesh does not come from the shared ones.
  engine::GameObject& object = Visual(world, std::move(name), parent, localPosition,
                                      engine::MeshBuilder::Box(size), std::move(material));
  object.AddComponent<engine::BoxCollider>().SetSize(size);
  return object;
}

}  // namespace freekick
