#pragma once

namespace engine {

// The bridge between CPU-side resources (textures, meshes) and the GPU backend that mirrors them:
// a resource dying hands its opaque handle back to whichever backend made it.
class GpuResources {
 public:
  using Releaser = void (*)(void* handle);
  static void SetReleaser(Releaser releaser);
  static void Release(void* handle);
};

}  // namespace engine
