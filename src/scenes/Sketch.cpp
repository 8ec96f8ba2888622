/*
 * Gathers vertices and triangle indices for coloured shapes and turns them into one mesh. Face,
 * Box and Disc all append through Add, so shapes can be mixed freely in one sketch and their
 * indices stay right. Triangles are wound clockwise as seen from the side their normal points to.
 * Finish comes last, as it gives the arrays away.
 */
#include "scenes/Sketch.h"

#include <cmath>

namespace freekick {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

std::uint32_t Sketch::Add(const Vector3& p, const Vector3& n, Vector2 uv, Color c) {
  vertices.push_back({p, n, uv, c});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Sketch::Face(const Vector3 (&p)[4], const Vector3& n, Color c, Vector2 uv0, Vector2 uv1) {
  // The four corners go in back to back, so the first index is enough to reach the others as a + 1
  // to a + 3.
  const std::uint32_t a = Add(p[0], n, uv0, c);
  Add(p[1], n, {uv1.x, uv0.y}, c);
  Add(p[2], n, uv1, c);
  Add(p[3], n, {uv0.x, uv1.y}, c);
  // A cross product along n means the corners run counter-clockwise as seen from n's side, so the
  // order is reversed. Box's back face has corners going +x then +y, a cross product of +z equal
  // to its normal, and is flipped; its front face has the same order with normal -z and is not.
  const bool flip = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), n) > 0;
  if (flip) {
    indices.insert(indices.end(), {a, a + 2, a + 1, a, a + 3, a + 2});
  } else {
    indices.insert(indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
  }
}

void Sketch::Box(const Vector3& centre, const Vector3& half, Color c, bool flexTop, unsigned sides) {
  const Vector3 lo = centre - half, hi = centre + half;
  // Marks where this box begins, so the uv pass below leaves earlier shapes in the sketch alone.
  const size_t first = vertices.size();
  if (sides & kTop) {
    Face({{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 1, 0}, c);
  }
  if (sides & kFront) {
    Face({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}}, {0, 0, -1}, c);
  }
  if (sides & kBack) {
    Face({{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 0, 1}, c);
  }
  if (sides & kLeft) {
    Face({{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}}, {-1, 0, 0}, c);
  }
  if (sides & kRight) {
    Face({{hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}}, {1, 0, 0}, c);
  }
  // Replaces the uv corners Face has just written: here uv.y is a bend weight, not a texture
  // position.
  for (size_t i = first; i < vertices.size(); ++i) {
    vertices[i].uv = {0, flexTop && vertices[i].position.y > centre.y ? 1.0f : 0.0f};
  }
}

void Sketch::Disc(const Vector3& centre, float radius, int segments, Color middle, Color rim) {
  const Vector3 n{0, 0, -1};
  const std::uint32_t hub = Add(centre, n, {0.5f, 0.5f}, middle);
  for (int i = 0; i < segments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    Add(centre + Vector3{std::cos(a) * radius, std::sin(a) * radius, 0}, n,
        {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}, rim);
  }
  // Counter-clockwise in x-y is clockwise seen from -z, the side the disc faces.
  for (int i = 0; i < segments; ++i) {
    const auto a = hub + 1 + static_cast<std::uint32_t>(i);
    // The last triangle wraps to the first rim vertex: with 14 segments, i = 13 joins hub + 14 to
    // hub + 1.
    const auto b = hub + 1 + static_cast<std::uint32_t>((i + 1) % segments);
    indices.insert(indices.end(), {hub, a, b});
  }
}

std::shared_ptr<engine::Mesh> Sketch::Finish(const std::string& name) {
  // Both arrays are moved out, so treat the sketch as spent and read what you need from it before
  // this call.
  return engine::Mesh::Create(std::move(vertices), std::move(indices), name);
}

}  // namespace freekick
