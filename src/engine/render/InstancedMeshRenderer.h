#pragma once

#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/InstanceBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one mesh many times in a single draw call: each copy placed, turned, scaled and coloured by
// its MeshInstance and moved on the GPU by the renderer's motion. The material's tint and texture
// apply to every copy. Two vertex channels of the mesh mean something here: a vertex's colour alpha
// picks its copy's colour (1) or accent (0), its rgb multiplying it, and its uv.y is its flex for
// the motion's reach; copies are drawn opaque.
class InstancedMeshRenderer : public Renderer {
 public:
  InstancedMeshRenderer() = default;
  InstancedMeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                        std::shared_ptr<InstanceBuffer> instances)
      : mesh_(std::move(mesh)), instances_(std::move(instances)) {
    SetMaterial(std::move(material));
  }

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<InstanceBuffer>& instances() const { return instances_; }
  void SetInstances(std::shared_ptr<InstanceBuffer> instances) { instances_ = std::move(instances); }
  const InstanceMotion& motion() const { return motion_; }
  void SetMotion(const InstanceMotion& motion) { motion_ = motion; }

  // World-space box around every copy however the motion moves it.
  Bounds bounds() const;

  void Collect(DrawCollector& out) override;

 private:
  Bounds LocalBounds() const;

  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<InstanceBuffer> instances_;
  InstanceMotion motion_;
};

}  // namespace engine
