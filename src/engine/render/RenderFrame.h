#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/InstanceBuffer.h"
#include "engine/render/Mesh.h"

namespace engine {

class Material;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// One draw of a mesh, of many copies of it, or of a range of the frame's dynamic geometry, with its
// matrices worked out.
// It shares its mesh and material, so a frame stays drawable after its objects are destroyed.
struct DrawCall {
  std::shared_ptr<const Mesh> mesh;  // null: the range is in the frame's dynamic geometry
  std::shared_ptr<const Material> material;
  std::shared_ptr<const InstanceBuffer> instances;  // set: one draw of every copy, moved by `motion`
  InstanceMotion motion;
  Matrix4 model{1.0f};
  Matrix4 mvp{1.0f};
  glm::mat3 normalMatrix{1.0f};
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  float depth = 0;        // along the camera's forward, for sorting
  bool mirrored = false;  // a negative scale turns the winding over
};

// What one camera draws, in order: clear, opaque (grouped by material), transparent (back to front).
struct CameraPass {
  Matrix4 view{1.0f};
  Matrix4 viewProjection{1.0f};
  Vector3 position{0, 0, 0};
  Rect viewport;  // pixels, bottom left
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color background = Color::Black();
  std::vector<DrawCall> opaque;
  std::vector<DrawCall> transparent;
};

// A run of overlay quads sharing a texture and a scissor.
struct Batch2D {
  const Texture* texture = nullptr;
  bool clipped = false;
  Rect clip;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// Everything a backend needs to draw one frame; built on the CPU, so it can be inspected and timed
// without a GPU.
struct RenderFrame {
  int width = 0;
  int height = 0;
  Vector3 toLight{0, 1, 0};           // unit vector toward the directional light
  Color lightColor = Color::Black();  // colour times intensity; black when there is no light
  Color ambient = Color::Black();
  std::vector<CameraPass> passes;
  size_t passCount = 0;  // passes past this are spare storage kept for the next frame
  std::vector<Vertex> dynamicVertices;
  std::vector<std::uint32_t> dynamicIndices;
  std::vector<Vertex> overlayVertices;
  std::vector<std::uint32_t> overlayIndices;
  std::vector<Batch2D> overlayBatches;

  size_t drawCallCount() const {
    size_t n = overlayBatches.size();
    for (size_t i = 0; i < passCount; ++i) n += passes[i].opaque.size() + passes[i].transparent.size();
    return n;
  }
};

}  // namespace engine
