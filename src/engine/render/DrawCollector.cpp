/*
 * Turns meshes, instanced meshes and dynamic geometry into draw calls for one camera view. AddMesh
 * and AddInstanced meet in AddPlaced, which drops what the view cannot see and works out the
 * matrices. AddDynamic takes indices already appended to the frame and does no culling. Every call
 * ends in File, which sorts it into the opaque or transparent list by its material, so a material
 * is required.
 */
#include "engine/render/DrawCollector.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Tests the box by its reach along each plane's normal. With the normal (0, 1, 0) and extents (1,
// 2, 3) the reach is 2, so a centre 1.5 outside still counts as seen. A box near a corner of the
// view may pass though it is outside, but one that is partly inside is not dropped.
bool CameraView::Sees(const Bounds& b) const {
  for (const Vector4& p : planes) {
    const Vector3 n{p.x, p.y, p.z};
    const float reach = glm::dot(glm::abs(n), b.extents);
    if (glm::dot(n, b.center) + p.w + reach < 0) return false;
  }
  return true;
}

void DrawCollector::AddMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                            const Matrix4& model) {
  if (!mesh) return;
  // Copied out first, because the mesh pointer is moved away in the call below.
  const Bounds local = mesh->bounds();
  AddPlaced(std::move(mesh), std::move(material), nullptr, {}, local, model);
}

// Culling looks only at localBounds, so that box has to cover every instance wherever its motion
// takes it, or the whole batch vanishes together.
void DrawCollector::AddInstanced(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                                 std::shared_ptr<const InstanceBuffer> instances,
                                 const InstanceMotion& motion, const Bounds& localBounds,
                                 const Matrix4& model) {
  if (!instances || instances->size() == 0) return;
  AddPlaced(std::move(mesh), std::move(material), std::move(instances), motion, localBounds, model);
}

void DrawCollector::AddPlaced(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                              std::shared_ptr<const InstanceBuffer> instances, const InstanceMotion& motion,
                              const Bounds& localBounds, const Matrix4& model) {
  if (!mesh || !material || mesh->indices().empty()) return;
  const Bounds world = localBounds.Transformed(model);
  if (!view_.Sees(world)) return;
  DrawCall call;
  call.model = model;
  call.mvp = view_.viewProjection * model;
  const glm::mat3 linear{model};
  const float det = glm::determinant(linear);
  // The inverse transpose keeps normals at right angles to the surface under uneven scale. A model
  // flattened to zero volume has no inverse, so its plain matrix is used.
  call.normalMatrix = std::fabs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
  // A negative determinant means the model flips handedness, as a scale of -1 on one axis does,
  // and so reverses the winding of its triangles.
  call.mirrored = det < 0;
  call.depth = view_.DepthOf(world.center);
  call.indexCount = static_cast<std::uint32_t>(mesh->indices().size());
  call.mesh = std::move(mesh);
  call.material = std::move(material);
  call.instances = std::move(instances);
  call.motion = motion;
  File(std::move(call));
}

// The caller notes the size of frame_.dynamicIndices as firstIndex, appends its indices, then
// calls this: 600 before and 636 after give a draw of 36 from index 600. No model matrix is
// applied, so the vertices must already be in world space.
void DrawCollector::AddDynamic(std::shared_ptr<const Material> material, size_t firstIndex,
                               const Vector3& sortPoint) {
  const size_t end = frame_.dynamicIndices.size();
  if (end <= firstIndex || !material) return;
  DrawCall call;
  call.mvp = view_.viewProjection;
  call.firstIndex = static_cast<std::uint32_t>(firstIndex);
  call.indexCount = static_cast<std::uint32_t>(end - firstIndex);
  call.depth = view_.DepthOf(sortPoint);
  call.material = std::move(material);
  File(std::move(call));
}

void DrawCollector::File(DrawCall&& call) {
  (call.material->transparent() ? pass_.transparent : pass_.opaque).push_back(std::move(call));
}

}  // namespace engine
