#pragma once

#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh at its object's transform with the renderer's material.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
    SetMaterial(std::move(material));
  }

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // World-space box around the mesh as placed; empty at the object's position without a mesh.
  Bounds bounds() const;

  void Collect(DrawCollector& out) override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
