/*
 * Keeps geometry that is filtered on the way in: Create goes through SetGeometry, which also
 * refreshes the bounds and the version.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/GpuResources.h"

namespace engine {

Mesh::~Mesh() {
  GpuResources::Release(gpuHandle);
}

std::shared_ptr<Mesh> Mesh::Create(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                                   std::string name) {
  auto mesh = std::make_shared<Mesh>();
  // Named before the geometry is set, so that a warning from SetGeometry can show the name.
  mesh->name_ = std::move(name);
  mesh->SetGeometry(std::move(vertices), std::move(indices));
  return mesh;
}

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
  // Seven indices give 7 - 7 % 3 = 6: two triangles are examined and the stray index is dropped.
  const size_t whole = indices.size() - indices.size() % 3;
  std::vector<std::uint32_t> kept;
  kept.reserve(whole);
  for (size_t i = 0; i < whole; i += 3) {
    // One bad index drops its whole triangle, keeping the rest aligned in threes.
    if (indices[i] < vertices.size() && indices[i + 1] < vertices.size() &&
        indices[i + 2] < vertices.size()) {
      kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
  }
  if (kept.size() != indices.size()) {
    Log::Warningf("Mesh \"{}\": {} of {} indices dropped (outside the vertices or not whole triangles)",
                  name_, indices.size() - kept.size(), indices.size());
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(kept);
  bounds_ = Bounds::Around(vertices_);
  ++version_;
}

}  // namespace engine
