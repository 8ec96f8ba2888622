/*
 * Passes a dying resource's handle to one process-wide callback; a null handle or an unset
 * callback does nothing.
 */
#include "engine/render/GpuResources.h"

namespace engine {
namespace {
GpuResources::Releaser g_releaser = nullptr;
}

void GpuResources::SetReleaser(Releaser releaser) {
  g_releaser = releaser;
}

void GpuResources::Release(void* handle) {
  if (handle && g_releaser) g_releaser(handle);
}

}  // namespace engine
