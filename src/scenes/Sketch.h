#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace freekick {

// Triangles gathered into one mesh, so many pieces of scenery (a stand's seats, its painted crowd, a
// row of lamps) are a single draw.
struct Sketch {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const engine::Vector3& p, const engine::Vector3& n, engine::Vector2 uv, engine::Color c);
  // Corners in order round the face; wound to face along n.
  void Face(const engine::Vector3 (&p)[4], const engine::Vector3& n, engine::Color c,
            engine::Vector2 uv0 = {0, 0}, engine::Vector2 uv1 = {1, 1});
  // The sides of a box, to leave out those no camera sees.
  enum Side : unsigned { kTop = 1, kFront = 2 /* -z */, kBack = 4, kLeft = 8, kRight = 16, kAround = 31 };
  // An axis-aligned box without its bottom, which no camera sees; its faces in Side order, the top's
  // four vertices first. With `flexTop` its top corners carry uv.y 1 and the rest 0, for an instanced
  // motion's reach.
  void Box(const engine::Vector3& centre, const engine::Vector3& half, engine::Color c, bool flexTop = false,
           unsigned sides = kAround);
  // A flat disc facing -z, shaded from its centre's colour to its rim's (a glow when drawn additive).
  void Disc(const engine::Vector3& centre, float radius, int segments, engine::Color middle,
            engine::Color rim);
  std::shared_ptr<engine::Mesh> Finish(const std::string& name);
};

}  // namespace freekick
