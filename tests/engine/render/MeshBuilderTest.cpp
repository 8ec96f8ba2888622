#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

struct Solid {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vector3 size;    // of the bounds
  float volume;    // enclosed, for closed shapes; 0 for flat ones
  float area;      // for flat shapes
  Vector3 facing;  // the one normal of a flat shape
};

const float kPi = Mathf::PI;

std::vector<Solid> Shapes() {
  return {
      {"box",
       [] {
         return MeshBuilder::Box({2, 3, 4});
       },
       {2, 3, 4},
       24,
       0,
       {}},
      {"sphere", [] { return MeshBuilder::Sphere(0.5f, 48, 32); }, {1, 1, 1}, 4.0f / 3 * kPi * 0.125f, 0, {}},
      {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2, 64); }, {1, 2, 1}, kPi * 0.25f * 2, 0, {}},
      {"capsule",
       [] { return MeshBuilder::Capsule(0.5f, 3, 48, 16); },
       {1, 3, 1},
       kPi * 0.25f * 2 + 4.0f / 3 * kPi * 0.125f,
       0,
       {}},
      {"plane", [] { return MeshBuilder::Plane(10, 6, 4); }, {10, 0, 6}, 0, 60, Vec3::up},
      {"quad", [] { return MeshBuilder::Quad(2, 1); }, {2, 1, 0}, 0, 2, Vec3::back},
      {"disc", [] { return MeshBuilder::Disc(1, 128); }, {2, 0, 2}, 0, kPi, Vec3::up},
      {"ring", [] { return MeshBuilder::Ring(0.5f, 1, 128); }, {2, 0, 2}, 0, kPi * 0.75f, Vec3::up},
  };
}

Vector3 P(const Mesh& m, size_t i) {
  return m.vertices()[m.indices()[i]].position;
}

TEST(MeshBuilder, EveryShapeHasItsSizeUnitNormalsAndTexCoordsInRange) {
  for (const Solid& s : Shapes()) {
    SCOPED_TRACE(s.name);
    auto mesh = s.make();
    ASSERT_GT(mesh->triangleCount(), 0u);
    ASSERT_EQ(mesh->indices().size() % 3, 0u);
    const Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, s.size.x, 1e-4f);
    EXPECT_NEAR(size.y, s.size.y, 1e-4f);
    EXPECT_NEAR(size.z, s.size.z, 1e-4f);
    EXPECT_NEAR(glm::length(mesh->bounds().center), 0, 1e-4f);
    for (const Vertex& v : mesh->vertices()) {
      EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
      EXPECT_GE(v.uv.x, -1e-5f);
      EXPECT_LE(v.uv.x, 1 + 1e-5f);
      EXPECT_GE(v.uv.y, -1e-5f);
      EXPECT_LE(v.uv.y, 1 + 1e-5f);
    }
  }
}

// The left-handed view draws a triangle as front when it winds clockwise seen from the front, so
// each triangle's (b - a) x (c - a) must point against its normals.
TEST(MeshBuilder, TrianglesWindClockwiseSeenFromTheSideTheirNormalsFace) {
  for (const Solid& s : Shapes()) {
    SCOPED_TRACE(s.name);
    auto mesh = s.make();
    for (size_t i = 0; i < mesh->indices().size(); i += 3) {
      const Vector3 cross = glm::cross(P(*mesh, i + 1) - P(*mesh, i), P(*mesh, i + 2) - P(*mesh, i));
      const auto& v = mesh->vertices();
      const Vector3 n =
          v[mesh->indices()[i]].normal + v[mesh->indices()[i + 1]].normal + v[mesh->indices()[i + 2]].normal;
      ASSERT_LT(glm::dot(cross, n), 0) << "triangle " << i / 3;
    }
  }
}

// Closed shapes: outward normals, and the signed volume of the triangles (which only comes out
// right when the surface is closed and wound one way) matches the solid's. Flat shapes: the area
// matches and every normal is the face's.
TEST(MeshBuilder, ClosedShapesEncloseTheirVolumeAndFlatOnesCoverTheirArea) {
  for (const Solid& s : Shapes()) {
    SCOPED_TRACE(s.name);
    auto mesh = s.make();
    float volume = 0, area = 0;
    for (size_t i = 0; i < mesh->indices().size(); i += 3) {
      const Vector3 a = P(*mesh, i), b = P(*mesh, i + 1), c = P(*mesh, i + 2);
      volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
      area += glm::length(glm::cross(b - a, c - a)) * 0.5f;
    }
    if (s.volume > 0) {
      // Clockwise from outside makes the usual signed volume negative.
      EXPECT_NEAR(-volume, s.volume, s.volume * 0.01f);
      for (const Vertex& v : mesh->vertices()) EXPECT_GT(glm::dot(v.normal, v.position), 0);
    } else {
      EXPECT_NEAR(area, s.area, s.area * 0.01f);
      for (const Vertex& v : mesh->vertices()) EXPECT_NEAR(glm::distance(v.normal, s.facing), 0, 1e-5f);
    }
  }
}

TEST(MeshBuilder, CapsuleShorterThanItsWidthIsASphere) {
  auto mesh = MeshBuilder::Capsule(0.5f, 0.2f);
  EXPECT_NEAR(mesh->bounds().size().y, 1.0f, 1e-4f);
}

TEST(Mesh, IndicesOutsideTheVerticesAreDropped) {
  std::vector<Vertex> v(3);
  v[1].position = {1, 0, 0};
  v[2].position = {0, 1, 0};
  auto mesh = Mesh::Create(v, {0, 1, 2, 0, 1, 7, 2});
  EXPECT_EQ(mesh->indices(), (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(mesh->bounds().max(), Vector3(1, 1, 0));
}

}  // namespace
}  // namespace engine
