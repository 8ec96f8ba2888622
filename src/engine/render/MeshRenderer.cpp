/*
 * Places the mesh by the object's current matrix for both its box and its draw; without a mesh or
 * material nothing is collected.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawCollector.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  if (!mesh_) return {transform().position(), {0, 0, 0}};
  return mesh_->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::Collect(DrawCollector& out) {
  if (!mesh_ || !material()) return;
  out.AddMesh(mesh_, material(), transform().localToWorldMatrix());
}

}  // namespace engine
