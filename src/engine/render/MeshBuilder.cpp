/*
 * Generates meshes from dimensions and segment counts. Each shape fills a local Builder with
 * vertices, normals and texture coordinates, joins them by quads and ends with Finish, which turns
 * the arrays into a Mesh. Revolve makes the curved sides of the round shapes, FlatRing the
 * cylinder's caps, the disc and the ring. Winding is settled per triangle from the normals, so a
 * shape may list a quad's corners in either direction round.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace engine {
namespace {

// Collects vertices and triangles; each triangle is wound so that it faces the way its vertex
// normals point, and triangles without area (the poles of a sphere) are left out.
struct Builder {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& uv) {
    vertices.push_back({p, n, uv, Color::White()});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &va = vertices[a], &vb = vertices[b], &vc = vertices[c];
    const Vector3 cross = glm::cross(vb.position - va.position, vc.position - va.position);
    // The cross product is twice the area long, so this drops triangles with an area below about
    // 5e-8.
    if (glm::dot(cross, cross) < 1e-14f) return;
    // Kept triangles have their cross product pointing against their normals, the clockwise front
    // that Mesh expects. Corners (0,0,0), (1,0,0), (1,1,0) cross to (0,0,1): with normals along -z
    // the dot is -3 and the order stays, with normals along +z it is 3 and b and c swap.
    if (glm::dot(cross, va.normal + vb.normal + vc.normal) > 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  // The corners must follow one another round the quad, which is split along a-c. If two
  // neighbouring corners coincide, as at a sphere's pole, one half is dropped and the other still
  // closes the surface.
  void QuadFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // Moves the arrays out, so the builder is spent afterwards.
  std::shared_ptr<Mesh> Finish(std::string name) {
    return Mesh::Create(std::move(vertices), std::move(indices), std::move(name));
  }
};

// Rows of vertices on a surface of revolution around y, row r at height heights[r] with radius
// radii[r] and normal direction from normalFor(row, angle); quads join neighbouring rows.
template <class NormalFn>
void Revolve(Builder& b, const std::vector<float>& heights, const std::vector<float>& radii, int segments,
             const std::vector<float>& vs, NormalFn normalFor) {
  // The builder may already hold vertices, so indices count from here.
  const auto first = static_cast<std::uint32_t>(b.vertices.size());
  // Each row has one vertex more than segments: the seam is stored twice, with u = 0 and u = 1, or
  // the last segment would run the texture backwards.
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (size_t r = 0; r < heights.size(); ++r) {
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float phi = u * 2.0f * Mathf::PI;
      const Vector3 p{radii[r] * std::cos(phi), heights[r], radii[r] * std::sin(phi)};
      b.Add(p, normalFor(r, phi), {u, vs[r]});
    }
  }
  for (std::uint32_t r = 0; r + 1 < heights.size(); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // With 24 segments the stride is 25, so row 1, segment 2 of an empty builder gives a = 27
      // and the quad 27, 28, 53, 52.
      const std::uint32_t a = first + r * stride + s;
      b.QuadFace(a, a + 1, a + stride + 1, a + stride);
    }
  }
}

// A flat fan or band in the xz plane facing `up` (+1) or down (-1), at height y, texture mapped
// from above over a square of side 2 * mapRadius.
void FlatRing(Builder& b, float inner, float outer, float y, float facing, int segments, float mapRadius) {
  const Vector3 n{0, facing, 0};
  const auto first = static_cast<std::uint32_t>(b.vertices.size());
  auto uvAt = [&](float x, float z) {
    // The centre maps to 0.5 and the rim to 0 or 1; with mapRadius 0.5, x = 0.4 gives 0.9.
    return Vector2{0.5f + x / (2 * mapRadius), 0.5f + z / (2 * mapRadius)};
  };
  for (int s = 0; s <= segments; ++s) {
    const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    const float c = std::cos(phi), sn = std::sin(phi);
    // Vertices go in pairs, inner then outer, so segment s starts at first + 2 * s. An inner
    // radius of 0 puts every inner vertex at the centre, and each quad loses its empty half and
    // becomes a fan triangle.
    b.Add({inner * c, y, inner * sn}, n, uvAt(inner * c, inner * sn));
    b.Add({outer * c, y, outer * sn}, n, uvAt(outer * c, outer * sn));
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    const std::uint32_t a = first + 2 * s;
    b.QuadFace(a, a + 1, a + 3, a + 2);
  }
}

int AtLeast(int value, int minimum) {
  return std::max(value, minimum);
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(const Vector3& size) {
  Builder b;
  const Vector3 h = size * 0.5f;
  // Each face: its normal and the two in-face axes its texture runs along.
  const Vector3 faces[6][3] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  for (const auto& f : faces) {
    const Vector3 n = f[0], u = f[1], v = f[2];
    // The products are componentwise. A box of size (2, 4, 6) has h = (1, 2, 3), so its +x face is
    // centred at (1, 0, 0) with du = (0, 0, 3) and dv = (0, 2, 0).
    const Vector3 c = n * h;
    const Vector3 du = u * h, dv = v * h;
    // Each face adds its own four vertices, 24 in all, because a shared corner could carry only
    // one of its three normals.
    const std::uint32_t a = b.Add(c - du - dv, n, {0, 0});
    b.Add(c + du - dv, n, {1, 0});
    b.Add(c + du + dv, n, {1, 1});
    b.Add(c - du + dv, n, {0, 1});
    b.QuadFace(a, a + 1, a + 2, a + 3);
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
  segments = AtLeast(segments, 3);
  // A single ring would leave just the two poles, both of radius 0, and no surface between them.
  rings = AtLeast(rings, 2);
  std::vector<float> heights, radii, vs;
  for (int r = 0; r <= rings; ++r) {
    // Theta runs from the top pole (0) to the bottom one (pi), so v falls from 1 to 0.
    const float theta = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
    heights.push_back(radius * std::cos(theta));
    radii.push_back(radius * std::sin(theta));
    vs.push_back(1.0f - static_cast<float>(r) / static_cast<float>(rings));
  }
  Builder b;
  Revolve(b, heights, radii, segments, vs, [&](size_t r, float phi) {
    return Vector3{radii[r] * std::cos(phi), heights[r], radii[r] * std::sin(phi)} / radius;
  });
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
  segments = AtLeast(segments, 3);
  const float h = height * 0.5f;
  Builder b;
  // The side's normals are horizontal. The caps below add rim vertices of their own with vertical
  // normals, which keeps the edge sharp.
  Revolve(b, {h, -h}, {radius, radius}, segments, {1, 0}, [](size_t, float phi) {
    return Vector3{std::cos(phi), 0, std::sin(phi)};
  });
  FlatRing(b, 0, radius, h, 1, segments, radius);
  FlatRing(b, 0, radius, -h, -1, segments, radius);
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int rings) {
  segments = AtLeast(segments, 3);
  rings = AtLeast(rings, 1);
  // Radius 0.5 and height 2 leave a half body of 0.5; height 0.6 would give -0.2, which is clamped
  // to 0.
  const float halfBody = std::max(0.0f, height * 0.5f - radius);
  const float halfTotal = halfBody + radius;
  std::vector<float> heights, radii, vs, normalY;
  // Rows down the top cap to its equator, then down the bottom cap from its equator: the band between
  // the two equators is the straight body.
  for (int cap = 0; cap < 2; ++cap) {
    for (int r = 0; r <= rings; ++r) {
      // The first cap covers theta 0 to pi/2 and the second pi/2 to pi, so the equator appears
      // twice, at +halfBody and -halfBody. If halfBody is 0 the two rows coincide and the quads
      // between them are dropped for want of area.
      const float theta =
          Mathf::PI * 0.5f * (static_cast<float>(r) / static_cast<float>(rings) + static_cast<float>(cap));
      const float y = radius * std::cos(theta) + (cap == 0 ? halfBody : -halfBody);
      heights.push_back(y);
      radii.push_back(radius * std::sin(theta));
      normalY.push_back(std::cos(theta));
      // v follows height rather than the row number, so the texture is not stretched over the
      // body: with halfTotal 1, y = 0.5 gives 0.75.
      vs.push_back(0.5f + y / (2 * halfTotal));
    }
  }
  Builder b;
  Revolve(b, heights, radii, segments, vs, [&](size_t r, float phi) {
    // Recovers the sine of theta from its cosine; the normal is not taken from the position, which
    // the body shifts along y. The clamp keeps rounding from putting a negative number under the
    // root.
    const float ring = std::sqrt(std::max(0.0f, 1 - normalY[r] * normalY[r]));
    return Vector3{ring * std::cos(phi), normalY[r], ring * std::sin(phi)};
  });
  return b.Finish("Capsule");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth, int subdivisions) {
  subdivisions = AtLeast(subdivisions, 1);
  Builder b;
  // Ten subdivisions make rows of 11 vertices: 121 vertices and 200 triangles in all.
  const auto stride = static_cast<std::uint32_t>(subdivisions + 1);
  for (int j = 0; j <= subdivisions; ++j) {
    for (int i = 0; i <= subdivisions; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(subdivisions);
      const float v = static_cast<float>(j) / static_cast<float>(subdivisions);
      b.Add({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vec3::up, {u, v});
    }
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(subdivisions); ++j) {
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(subdivisions); ++i) {
      const std::uint32_t a = j * stride + i;
      b.QuadFace(a, a + 1, a + stride + 1, a + stride);
    }
  }
  return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
  Builder b;
  const float w = width * 0.5f, h = height * 0.5f;
  const std::uint32_t a = b.Add({-w, -h, 0}, Vec3::back, {0, 0});
  b.Add({w, -h, 0}, Vec3::back, {1, 0});
  b.Add({w, h, 0}, Vec3::back, {1, 1});
  b.Add({-w, h, 0}, Vec3::back, {0, 1});
  b.QuadFace(a, a + 1, a + 2, a + 3);
  return b.Finish("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Disc(float radius, int segments) {
  Builder b;
  FlatRing(b, 0, radius, 0, 1, AtLeast(segments, 3), radius);
  return b.Finish("Disc");
}

std::shared_ptr<Mesh> MeshBuilder::Ring(float innerRadius, float outerRadius, int segments) {
  Builder b;
  // The radii may come in either order, and the larger one sets the texture's extent.
  FlatRing(b, std::min(innerRadius, outerRadius), std::max(innerRadius, outerRadius), 0, 1,
           AtLeast(segments, 3), std::max(innerRadius, outerRadius));
  return b.Finish("Ring");
}

}  // namespace engine
