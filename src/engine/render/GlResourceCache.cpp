/*
 * Keeps GL copies of textures, meshes and instance buffers and refreshes them when their version
 * changes. A resource's gpuHandle points to its Entry, which EntryFor creates on first use, and
 * the Entry remembers which version was uploaded. An Entry ends in one of two ways: ReleaseHandle
 * frees it singly, or the cache's destructor frees all that remain and nulls their handles. All of
 * this issues GL calls, so the context must be current throughout.
 */
#include "engine/render/GlResourceCache.h"

#include <cstddef>

#include "engine/render/GlShader.h"
#include "engine/render/GpuResources.h"
#include "engine/render/InstanceBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// One type serves textures, meshes and instance buffers. Names a kind does not use stay 0, and
// FreeGl skips them.
struct GlResourceCache::Entry {
  GlResourceCache* owner = nullptr;
  // Points into the resource itself, so the resource must stay at its address for as long as the
  // entry exists.
  void** slot = nullptr;  // the resource's gpuHandle
  GLuint texture = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLuint meshVbo = 0;  // an instance buffer's: the mesh its vertex array was made for
  std::uint64_t version = 0;
  bool uploaded = false;

  // Leaves the names as they are, so it may run only once per entry; both callers delete the entry
  // right after.
  void FreeGl() {
    if (texture) glDeleteTextures(1, &texture);
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
  }
};

GlResourceCache::GlResourceCache() {
  GpuResources::SetReleaser(&GlResourceCache::ReleaseHandle);
  anisotropy_ = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic");
}

// The releaser is removed first, so no handle comes back to this cache while it is being taken
// apart. The slot has to be cleared before the delete, because its address is kept in the entry.
GlResourceCache::~GlResourceCache() {
  GpuResources::SetReleaser(nullptr);
  for (Entry* e : entries_) {
    e->FreeGl();
    *e->slot = nullptr;
    delete e;
  }
}

// Static because the callback gets only the handle; owner leads back to the cache whose set must
// drop the entry. The resource's slot is not cleared here.
void GlResourceCache::ReleaseHandle(void* handle) {
  auto* e = static_cast<Entry*>(handle);
  e->owner->entries_.erase(e);
  e->FreeGl();
  delete e;
}

// Takes the handle by reference because its address is stored as the slot; a copy would leave the
// entry pointing at a dead local.
GlResourceCache::Entry& GlResourceCache::EntryFor(void*& handle) {
  if (!handle) {
    auto* e = new Entry;
    e->owner = this;
    e->slot = &handle;
    entries_.insert(e);
    handle = e;
  }
  return *static_cast<Entry*>(handle);
}

// Takes one of three ways: nothing when the version matches, a copy of the edited rows when the
// texture can name them, otherwise a full upload. The texture ends up bound only if something was
// uploaded, so callers bind it themselves.
GLuint GlResourceCache::Texture(const engine::Texture& t) {
  // The handle is the renderer's cache on the texture, not part of what the texture is.
  Entry& e = EntryFor(const_cast<engine::Texture&>(t).gpuHandle);
  if (e.uploaded && e.version == t.version()) return e.texture;
  int top = 0, bottom = 0;
  if (e.uploaded && t.EditedRowsSince(e.version, top, bottom)) {
    // New glyphs in an atlas page: copy the rows they sit in, not the whole page.
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Four bytes per RGBA pixel. At width 256 a row is 1024 bytes, so rows 10 up to but not
    // including 14 start at byte 10240 and count as 4096 bytes.
    const size_t rowBytes = static_cast<size_t>(t.width()) * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, t.width(), bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    t.pixels().data() + static_cast<size_t>(top) * rowBytes);
    // The smaller mip levels are made from the full image and would go on showing the old rows.
    if (t.filter() == engine::Texture::Filter::Linear) glGenerateMipmap(GL_TEXTURE_2D);
    t.ForgetEditedRows();
    e.version = t.version();
    ++uploads_.textures;
    uploads_.textureBytes += static_cast<size_t>(bottom - top) * rowBytes;
    return e.texture;
  }
  // The full upload below covers every row, so edits noted so far need no copy of their own.
  t.ForgetEditedRows();
  // An existing name is kept when the content is replaced, so the id stays the same for the life
  // of the entry.
  if (!e.texture) glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               t.pixels().data());
  const bool linear = t.filter() == engine::Texture::Filter::Linear;
  const GLint wrap = t.wrap() == engine::Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  // Nearest textures get no mip levels, and GL's default minification filter expects them; without
  // this setting such a texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  if (linear) {
    glGenerateMipmap(GL_TEXTURE_2D);
    // Repeating textures are the ground and the boards, seen at a slant.
    if (anisotropy_ && wrap == GL_REPEAT) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8.0f);
  }
  e.version = t.version();
  e.uploaded = true;
  ++uploads_.textures;
  uploads_.textureBytes += t.pixels().size();
  return e.texture;
}

// Works on the vertex array and the GL_ARRAY_BUFFER bound at the time of the call, so both must be
// bound first. Locations 0 to 3 have to agree with the vertex shader's inputs.
void GlResourceCache::DescribeVertexLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

// Leaves the mesh's vertex array bound on every path; BindMesh consists of nothing else.
GlResourceCache::Entry& GlResourceCache::UploadMesh(const Mesh& m) {
  Entry& e = EntryFor(const_cast<Mesh&>(m).gpuHandle);
  if (!e.vao) {
    glGenVertexArrays(1, &e.vao);
    glGenBuffers(1, &e.vbo);
    glGenBuffers(1, &e.ibo);
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    DescribeVertexLayout();
  } else {
    glBindVertexArray(e.vao);
  }
  if (e.uploaded && e.version == m.version()) return e;
  // The vertex array does not restore the GL_ARRAY_BUFFER binding, so it is set again here; the
  // index buffer comes with the array.
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices().size() * sizeof(Vertex)),
               m.vertices().data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices().size() * sizeof(std::uint32_t)),
               m.indices().data(), GL_STATIC_DRAW);
  e.version = m.version();
  e.uploaded = true;
  ++uploads_.meshes;
  uploads_.meshBytes += m.vertices().size() * sizeof(Vertex) + m.indices().size() * sizeof(std::uint32_t);
  return e;
}

void GlResourceCache::BindMesh(const Mesh& m) {
  UploadMesh(m);
}

// The instance buffer has a vertex array of its own that joins the mesh's buffers with the
// per-copy data, so the mesh's array stays free of instance attributes. The mesh goes first,
// because its buffer names are needed below and uploading it binds another array.
void GlResourceCache::BindInstanced(const Mesh& m, const InstanceBuffer& instances) {
  const Entry& mesh = UploadMesh(m);
  Entry& e = EntryFor(const_cast<InstanceBuffer&>(instances).gpuHandle);
  if (!e.vbo) glGenBuffers(1, &e.vbo);
  // Describes the array again when the same copies are drawn with another mesh. A mesh refreshed
  // in place keeps its buffer names, so that alone changes nothing here.
  if (!e.vao || e.meshVbo != mesh.vbo) {
    if (!e.vao) glGenVertexArrays(1, &e.vao);
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    DescribeVertexLayout();
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const GLuint first = GlShader::kInstancePlace;
    // Four vec4 attributes at byte offsets 0, 16, 32 and 48 go to locations 4 to 7, so
    // MeshInstance must begin with these sixteen floats in that order. Divisor 1 moves them on
    // once per copy instead of once per vertex.
    for (GLuint i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(first + i);
      glVertexAttribPointer(
          first + i, 4, GL_FLOAT, GL_FALSE, stride,
          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i * 4 * sizeof(float))));
      glVertexAttribDivisor(first + i, 1);
    }
    e.meshVbo = mesh.vbo;
  } else {
    glBindVertexArray(e.vao);
  }
  // Only the data depends on the version. Uploads of copies are not added to uploads_, which
  // counts textures and meshes.
  if (e.uploaded && e.version == instances.version()) return;
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.instances().data(), GL_STATIC_DRAW);
  e.version = instances.version();
  e.uploaded = true;
}

}  // namespace engine
