#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

// One copy of an instanced mesh, laid out as the GPU reads it (four vec4 attributes).
struct MeshInstance {
  Vector3 position{0, 0, 0};  // in the renderer's object space
  float yaw = 0;              // radians about y; yaw 0 faces +z
  Color color = Color::White();
  Color accent = Color::White();
  float scale = 1;
  float phase = 0;  // [0, 1): where this copy is in the motion's cycle when the motion is not a wave
  float order = 0;  // [0, 1): where it is along a wave
  float spare = 0;
};
static_assert(sizeof(MeshInstance) == 16 * sizeof(float), "the GPU reads four vec4s per instance");

// How every copy moves, evaluated on the GPU from the copy's phase, so a crowd of thousands moves
// without the CPU touching a single copy. Each copy runs cycles of `rate` per second of `time`:
//   lift:  the whole copy rises by lift * |sin(pi * cycle)| (a hop per cycle);
//   sway:  it leans sideways, x moving by sway * y * sin(2 pi * cycle);
//   reach: vertices whose flex (uv.y) is 1 rise a further reach * |sin(pi * cycle)| (raised hands);
//   wave:  0 takes each copy's `phase`, 1 its `order`, so the motion travels along the copies.
struct InstanceMotion {
  float time = 0;
  float rate = 0;
  float lift = 0;
  float sway = 0;
  float reach = 0;
  float wave = 0;
  bool operator==(const InstanceMotion&) const = default;
};

// The copies of an instanced mesh: uploaded to the GPU once and again only when they change.
class InstanceBuffer {
 public:
  InstanceBuffer() = default;
  ~InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;

  static std::shared_ptr<InstanceBuffer> Create(std::vector<MeshInstance> instances);

  const std::vector<MeshInstance>& instances() const { return instances_; }
  size_t size() const { return instances_.size(); }
  void SetInstances(std::vector<MeshInstance> instances);
  // Around the copies' origins, in object space; the renderer widens it by the mesh and the motion.
  const Bounds& bounds() const { return bounds_; }
  // The largest of the copies' scales (by size).
  float maxScale() const { return maxScale_; }
  std::uint64_t version() const { return version_; }

  // Owned by the renderer backend.
  void* gpuHandle = nullptr;

 private:
  std::vector<MeshInstance> instances_;
  Bounds bounds_;
  float maxScale_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace engine
