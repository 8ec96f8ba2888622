#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// Procedural meshes, centred on the origin. Round shapes stand along y; the plane, disc and ring lie
// flat facing up (+y); the quad stands in the xy plane facing back (-z), toward a camera that looks
// along +z. Texture coordinates run 0..1 with v up.
class MeshBuilder {
 public:
  static std::shared_ptr<Mesh> Box(const Vector3& size = Vec3::one);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  // `height` is the whole length, caps included; a height below 2 radius makes a sphere.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                       int rings = 8);
  static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 10);
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
  static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 32);
  static std::shared_ptr<Mesh> Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 32);
};

}  // namespace engine
