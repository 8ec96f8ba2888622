/*
 * Replaces the copies as a whole, deriving the bounds and the largest scale in the same step so
 * that they match the stored list.
 */
#include "engine/render/InstanceBuffer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GpuResources.h"

namespace engine {

InstanceBuffer::~InstanceBuffer() {
  GpuResources::Release(gpuHandle);
}

std::shared_ptr<InstanceBuffer> InstanceBuffer::Create(std::vector<MeshInstance> instances) {
  auto buffer = std::make_shared<InstanceBuffer>();
  buffer->SetInstances(std::move(instances));
  return buffer;
}

void InstanceBuffer::SetInstances(std::vector<MeshInstance> instances) {
  instances_ = std::move(instances);
  maxScale_ = 0;
  // The sign is dropped, so a copy mirrored with scale -2 counts as size 2.
  for (const MeshInstance& i : instances_) maxScale_ = std::max(maxScale_, std::fabs(i.scale));
  bounds_ = Bounds::Around(instances_);
  ++version_;
}

}  // namespace engine
