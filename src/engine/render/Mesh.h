#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

struct Vertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0, 0};
  Color color;
};

// Triangles over a vertex list. Front faces wind clockwise as seen from the side they face, which is
// what the left-handed view (x right, y up, z forward) draws as front.
class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  static std::shared_ptr<Mesh> Create(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                                      std::string name = "");

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  // Indices past the vertex list are dropped with a log line rather than read out of bounds.
  void SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
  size_t triangleCount() const { return indices_.size() / 3; }
  const Bounds& bounds() const { return bounds_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Bumped by SetGeometry so the GPU copy can follow.
  std::uint64_t version() const { return version_; }

  // Owned by the renderer backend.
  void* gpuHandle = nullptr;

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  std::string name_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
