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
  for (const MeshInstance& i : instances_) maxScale_ = std::max(maxScale_, std::fabs(i.scale));
  if (instances_.empty()) {
    bounds_ = {};
  } else {
    Vector3 lo = instances_.front().position, hi = lo;
    for (const MeshInstance& i : instances_) {
      lo = glm::min(lo, i.position);
      hi = glm::max(hi, i.position);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  ++version_;
}

}  // namespace engine
