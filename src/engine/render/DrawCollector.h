#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Material;
class Mesh;

// Where one camera stands and what it sees, as renderers need it to build their draws.
struct CameraView {
  Vector3 position{0, 0, 0};
  Vector3 forward{0, 0, 1};
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Matrix4 view{1.0f};
  Matrix4 viewProjection{1.0f};
  std::array<Vector4, 6> planes{};  // inward-facing frustum planes (normal, distance)

  float DepthOf(const Vector3& p) const { return glm::dot(p - position, forward); }
  bool Sees(const Bounds& b) const;
};

// Receives the draws of every renderer for one camera pass, culls what the camera cannot see and
// files each draw under opaque or transparent.
class DrawCollector {
 public:
  DrawCollector(RenderFrame& frame, CameraPass& pass, const CameraView& view)
      : frame_(frame), pass_(pass), view_(view) {}

  const CameraView& view() const { return view_; }

  void AddMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
               const Matrix4& model);
  // Every copy of `instances` in one draw; `localBounds` holds them all in the object's space.
  void AddInstanced(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                    std::shared_ptr<const InstanceBuffer> instances, const InstanceMotion& motion,
                    const Bounds& localBounds, const Matrix4& model);

  // Geometry built for this view in world space (lines, trails, particles): append vertices and
  // indices (absolute, counted from dynamicBase()) to the two lists, then close the draw.
  std::vector<Vertex>& dynamicVertices() { return frame_.dynamicVertices; }
  std::vector<std::uint32_t>& dynamicIndices() { return frame_.dynamicIndices; }
  std::uint32_t dynamicBase() const { return static_cast<std::uint32_t>(frame_.dynamicVertices.size()); }
  size_t dynamicIndexMark() const { return frame_.dynamicIndices.size(); }
  void AddDynamic(std::shared_ptr<const Material> material, size_t firstIndex, const Vector3& sortPoint);

 private:
  // A draw of geometry held in the object's space, once or once per copy, unless it is out of view.
  void AddPlaced(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                 std::shared_ptr<const InstanceBuffer> instances, const InstanceMotion& motion,
                 const Bounds& localBounds, const Matrix4& model);
  void File(DrawCall&& call);

  RenderFrame& frame_;
  CameraPass& pass_;
  const CameraView& view_;
};

}  // namespace engine
