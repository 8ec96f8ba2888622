#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
class World;
}  // namespace engine

namespace freekick {

// Builds the scene's simple solid pieces: a named object with a mesh, optionally with a box
// collider of the same size.
class PropBuilder {
 public:
  static engine::GameObject& Visual(engine::World& world, std::string name, engine::Transform* parent,
                                    const engine::Vector3& localPosition, std::shared_ptr<engine::Mesh> mesh,
                                    std::shared_ptr<engine::Material> material);
  // A box of `size` drawn and colliding (static: game code moves it through its transform).
  static engine::GameObject& SolidBox(engine::World& world, std::string name, engine::Transform* parent,
                                      const engine::Vector3& localPosition, const engine::Vector3& size,
                                      std::shared_ptr<engine::Material> material);

  // One mesh for every part of the same shape and size: figures and their outfits repeat a handful of
  // limbs, each of which would otherwise be made anew. A mesh is kept while some renderer holds it.
  static std::shared_ptr<engine::Mesh> Capsule(float radius, float height, int segments, int rings);
  static std::shared_ptr<engine::Mesh> Sphere(float radius, int segments, int rings);
  static std::shared_ptr<engine::Mesh> Cylinder(float radius, float height, int segments);
  static std::shared_ptr<engine::Mesh> Box(const engine::Vector3& size);
};

}  // namespace freekick
