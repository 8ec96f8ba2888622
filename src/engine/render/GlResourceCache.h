#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace engine {

class InstanceBuffer;
class Mesh;
class Texture;

// GL copies of meshes and textures, hung on their gpuHandle. A resource that dies hands its copy
// back through GpuResources; when the cache goes first (the window closing) it frees every copy and
// clears the handles, so the resources can be drawn again by a later renderer.
class GlResourceCache {
 public:
  GlResourceCache();
  ~GlResourceCache();
  GlResourceCache(const GlResourceCache&) = delete;
  GlResourceCache& operator=(const GlResourceCache&) = delete;

  // The GL texture for `t`, uploaded or refreshed as needed.
  GLuint Texture(const engine::Texture& t);
  // Binds the vertex array of `m`, uploaded or refreshed as needed.
  void BindMesh(const Mesh& m);
  // Binds a vertex array drawing `m` once per copy of `instances`, both uploaded as needed.
  void BindInstanced(const Mesh& m, const InstanceBuffer& instances);

  // Copies made to GL since the last ResetUploads, for the slow-frame report.
  struct Uploads {
    int textures = 0;
    size_t textureBytes = 0;
    int meshes = 0;
    size_t meshBytes = 0;
  };
  const Uploads& uploads() const { return uploads_; }
  void ResetUploads() { uploads_ = {}; }

  // Vertex layout shared by every vertex array of the renderer.
  static void DescribeVertexLayout();

 private:
  struct Entry;
  static void ReleaseHandle(void* handle);
  Entry& EntryFor(void*& handle);
  Entry& UploadMesh(const Mesh& m);

  std::unordered_set<Entry*> entries_;
  bool anisotropy_ = false;
  Uploads uploads_;
};

}  // namespace engine
