/*
 * Turns one RenderFrame into GL calls. DrawFrame makes sure the plain program exists, gets a frame
 * from the world's RenderSystem (or an almost empty one when there is none) and hands it to
 * State::Execute, which draws the camera passes and then the overlay. State mirrors what GL holds
 * (program, material, texture, culling, blending) so that repeated settings cost nothing; the
 * mirror is reset at the start of every Execute, and code here that changes one of these settings
 * must keep it in step.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GlResourceCache.h"
#include "engine/render/GlShader.h"
#include "engine/render/Material.h"
#include "engine/render/OverlayBatcher.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A vertex array whose buffers are filled anew each frame.
struct StreamBuffer {
  GLuint vao = 0, vbo = 0, ibo = 0;

  // Needs a current GL context. The index buffer binding is recorded in the vertex array, so
  // binding the vertex array later brings its index buffer along.
  void Create() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    GlResourceCache::DescribeVertexLayout();
  }
  void Release() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
    vao = vbo = ibo = 0;
  }
  // The vertex array has to be bound before the index upload: GL_ELEMENT_ARRAY_BUFFER then means
  // this stream's own index buffer, not that of whichever array was bound last. The array stays
  // bound on return, which DrawOverlay relies on.
  void Fill(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) const {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
  }
};

void SetColor3(GLint at, const Color& c) {
  glUniform3f(at, c.r, c.g, c.b);
}

// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11 and 10.4 gives 10.
GLint Px(float v) {
  return static_cast<GLint>(std::lround(v));
}

// GL rejects a negative scissor size and would keep the previous rectangle, so such sizes become
// 0, which lets no pixel through.
void Scissor(const Rect& r) {
  glScissor(Px(r.x), Px(r.y), std::max(0, Px(r.width)), std::max(0, Px(r.height)));
}

}  // namespace

struct GlRenderer::State {
  bool ready = false;
  bool failed = false;
  GlShader plain;
  // Built by the first frame that draws copies: most scenes never do.
  GlShader instanced;
  // Failed is kept apart from Untried so that a program that does not build is tried once, not
  // again for each draw of copies.
  enum class Variant { Untried, Ready, Failed } instancedVariant = Variant::Untried;
  int shadersBuilt = 0;  // programs compiled in this frame
  const GlShader* shaderInUse = nullptr;
  GlResourceCache cache;
  StreamBuffer dynamic;
  StreamBuffer overlay;
  size_t draws = 0;
  // What the GL state holds now, so unchanged state is not set again.
  const Material* material = nullptr;
  // 0 stands for "nothing known to be bound", which makes the next BindTexture issue the call.
  GLuint boundTexture = 0;
  int cull = -1;  // -1 unknown, 0 off, 1 back, 2 front
  BlendMode blend = BlendMode::Opaque;
  bool blendKnown = false;

  // Tries only once: after a failure each later call returns false without compiling again. The
  // count goes up before the build, so a failed attempt is reported as well.
  bool Init() {
    if (ready || failed) return ready;
    const bool es = !epoxy_is_desktop_gl();
    ++shadersBuilt;
    if (!plain.Build(es)) {
      failed = true;
      return false;
    }
    dynamic.Create();
    overlay.Create();
    ready = true;
    return true;
  }

  // Without the instanced program the copies are left out and everything else is drawn.
  bool InstancedReady() {
    if (instancedVariant == Variant::Untried) {
      ++shadersBuilt;
      instancedVariant = instanced.Build(!epoxy_is_desktop_gl(), true) ? Variant::Ready : Variant::Failed;
    }
    return instancedVariant == Variant::Ready;
  }

  // A null texture is drawn as white, which leaves the tint and vertex colour unchanged. The cache
  // may bind the texture itself while uploading, but it binds the same id that is compared and
  // recorded here, so boundTexture stays true either way.
  void BindTexture(const Texture* t) {
    const Texture& tex = t ? *t : *Texture::White();
    const GLuint id = cache.Texture(tex);
    if (id == boundTexture) return;
    glBindTexture(GL_TEXTURE_2D, id);
    boundTexture = id;
  }

  // Mode 2 is for mirrored draws: a mirroring transform reverses the winding of the triangles, so
  // the faces GL takes for front ones are those turned away from the camera.
  void SetCull(int mode) {
    if (mode == cull) return;
    if (mode == 0) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(mode == 1 ? GL_BACK : GL_FRONT);
    }
    cull = mode;
  }

  // Every BlendMode value is a real mode, so a separate flag says whether the recorded one can be
  // believed; culling uses -1 for that.
  void SetBlend(BlendMode mode) {
    if (blendKnown && mode == blend) return;
    if (mode == BlendMode::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // Colour is weighted by source alpha, while alpha itself adds up as coverage: 0.5 drawn over
      // 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75. Additive keeps the whole destination colour
      // instead of fading it.
      glBlendFuncSeparate(GL_SRC_ALPHA, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                          GL_ONE_MINUS_SRC_ALPHA);
    }
    blend = mode;
    blendKnown = true;
  }

  // Switches program; uniforms are per program, so the frame's and the material's are set again.
  void Use(const GlShader& shader, const RenderFrame& frame, const CameraPass& pass) {
    if (shaderInUse == &shader) return;
    glUseProgram(shader.program());
    const auto& u = shader.uniforms();
    glUniform1i(u.texture, 0);
    glUniform3f(u.toLight, frame.toLight.x, frame.toLight.y, frame.toLight.z);
    SetColor3(u.lightColor, frame.lightColor);
    SetColor3(u.ambient, frame.ambient);
    glUniform3f(u.cameraPos, pass.position.x, pass.position.y, pass.position.z);
    shaderInUse = &shader;
    material = nullptr;
  }

  // Needs a program chosen by Use, since the uniforms go to shaderInUse. Materials are told apart
  // by address alone, so consecutive draws that share one set its values once.
  void ApplyMaterial(const Material& m) {
    if (&m == material) return;
    const auto& u = shaderInUse->uniforms();
    const Color c = m.color();
    glUniform4f(u.tint, c.r, c.g, c.b, c.a);
    const Vector2 s = m.mainTextureScale(), o = m.mainTextureOffset();
    glUniform4f(u.texST, s.x, s.y, o.x, o.y);
    // The fragment shader tests this against 0.5, so the flag travels as 1 or 0.
    glUniform1f(u.lit, m.lit() ? 1.0f : 0.0f);
    glUniform1f(u.specular, m.specular());
    BindTexture(m.mainTexture().get());
    SetBlend(m.blendMode());
    material = &m;
  }

  // The program must be chosen before the material, because Use forgets the material and
  // ApplyMaterial writes to the current program. A call with instances is dropped when their
  // program failed to build.
  void Draw(const RenderFrame& frame, const CameraPass& pass, const DrawCall& call) {
    if (call.instances) {
      if (!InstancedReady()) return;
      Use(instanced, frame, pass);
    } else {
      Use(plain, frame, pass);
    }
    const auto& u = shaderInUse->uniforms();
    ApplyMaterial(*call.material);
    // Strips and sprites face the camera by construction, so they are never culled.
    SetCull(!call.mesh || call.material->doubleSided() ? 0 : (call.mirrored ? 2 : 1));
    glUniformMatrix4fv(u.mvp, 1, GL_FALSE, glm::value_ptr(call.mvp));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(call.model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(call.normalMatrix));
    // With an index buffer bound, GL takes this pointer as a byte offset: firstIndex 6 becomes 6 *
    // 4 = 24.
    const void* first =
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(call.firstIndex) * sizeof(std::uint32_t));
    if (call.instances) {
      const InstanceMotion& m = call.motion;
      // The shader forms cycle = time * rate + the copy's phase, and hop = |sin(pi * cycle)|. Time
      // 2, rate 0.25 and phase 0 give cycle 0.5 and hop 1, so the copy stands a full lift above
      // its place.
      glUniform4f(u.motion, m.time, m.rate, m.lift, m.sway);
      glUniform4f(u.motion2, m.reach, m.wave, 0, 0);
      cache.BindInstanced(*call.mesh, *call.instances);
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT, first,
                              static_cast<GLsizei>(call.instances->size()));
      ++draws;
      return;
    }
    if (call.mesh) {
      cache.BindMesh(*call.mesh);
    } else {
      // A call without a mesh indexes the dynamic stream, which Execute has filled before the
      // first pass.
      glBindVertexArray(dynamic.vao);
    }
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(call.firstIndex) * sizeof(std::uint32_t)));
    ++draws;
  }

  // The scissor matters for the clear: glClear ignores the viewport, so without it one camera
  // would wipe the areas of the others. Depth writes must be on as well, or the depth clear does
  // nothing.
  void DrawPass(const RenderFrame& frame, const CameraPass& pass) {
    glViewport(Px(pass.viewport.x), Px(pass.viewport.y), Px(pass.viewport.width), Px(pass.viewport.height));
    glEnable(GL_SCISSOR_TEST);
    Scissor(pass.viewport);
    glDepthMask(GL_TRUE);
    if (pass.clearFlags == CameraClearFlags::SolidColor) {
      glClearColor(pass.background.r, pass.background.g, pass.background.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clearFlags == CameraClearFlags::Depth) {
      // Keeps the colours of earlier passes, so this camera draws on top of them whatever their
      // depth was.
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Each pass has its own camera position: set the frame's uniforms on the next Use.
    shaderInUse = nullptr;
    for (const DrawCall& c : pass.opaque) Draw(frame, pass, c);
    // Transparent draws are still hidden by nearer opaque ones but write no depth, so they cannot
    // hide each other; what shows then depends on their order in the list.
    glDepthMask(GL_FALSE);
    for (const DrawCall& c : pass.transparent) Draw(frame, pass, c);
    glDepthMask(GL_TRUE);
  }

  // Reuses the plain program with lighting off, so light and camera uniforms are not needed and
  // Use is bypassed. Later passes are not misled by this, as DrawPass and Execute both reset
  // shaderInUse.
  void DrawOverlay(const RenderFrame& frame) {
    if (frame.overlayBatches.empty()) return;
    if (shaderInUse != &plain) {
      glUseProgram(plain.program());
      glUniform1i(plain.uniforms().texture, 0);
      shaderInUse = &plain;
    }
    const auto& u = plain.uniforms();
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_DEPTH_TEST);
    SetCull(0);
    SetBlend(BlendMode::Transparent);
    // Maps pixels to clip space with the origin at the bottom left: in a frame 800 wide, x = 0
    // goes to -1, 400 to 0 and 800 to 1.
    const Matrix4 ortho =
        glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f, static_cast<float>(frame.height));
    const Matrix4 identity{1.0f};
    const glm::mat3 identity3{1.0f};
    glUniformMatrix4fv(u.mvp, 1, GL_FALSE, glm::value_ptr(ortho));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
    glUniform4f(u.tint, 1, 1, 1, 1);
    glUniform4f(u.texST, 1, 1, 0, 0);
    glUniform1f(u.lit, 0);
    // Tint, texture transform and lighting were just overwritten, so no material may count as
    // applied any more.
    material = nullptr;
    overlay.Fill(frame.overlayVertices, frame.overlayIndices);
    // Batches are drawn in list order with no depth test, so later ones cover earlier ones. Each
    // sets the scissor test for itself, because the one before may have left it on or off.
    for (const Batch2D& b : frame.overlayBatches) {
      if (b.clipped) {
        glEnable(GL_SCISSOR_TEST);
        Scissor(b.clip);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      BindTexture(b.texture);
      glDrawElements(
          GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
      ++draws;
    }
  }

  // Trusts nothing about GL state from the previous frame: the mirror is set to unknown first, so
  // the first use of each setting reaches GL.
  void Execute(const RenderFrame& frame) {
    draws = 0;
    cull = -1;
    blendKnown = false;
    boundTexture = 0;
    shaderInUse = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.width, frame.height);
    glDepthMask(GL_TRUE);
    // Scissor off and full viewport, so the whole drawable turns black, including any area no
    // camera covers.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Filled once for all passes; their dynamic draws take ranges of this one index buffer.
    if (!frame.dynamicIndices.empty()) dynamic.Fill(frame.dynamicVertices, frame.dynamicIndices);
    for (size_t i = 0; i < frame.passCount; ++i) DrawPass(frame, frame.passes[i]);
    DrawOverlay(frame);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }
};

// State holds the resource cache, whose constructor asks GL for extensions, so a context must
// already be current here.
GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {
  RenderSystem::AttachPresenter();
}

// The context must still be current. The programs and streams are released here by hand; the cache
// frees its own copies when state_ is destroyed after this body.
GlRenderer::~GlRenderer() {
  RenderSystem::DetachPresenter();
  if (state_->ready) {
    state_->plain.Release();
    state_->instanced.Release();
    state_->dynamic.Release();
    state_->overlay.Release();
  }
}

// The counters are reset before Init because Init may already compile, and that has to show in
// this frame's note.
void GlRenderer::DrawFrame(int width, int height) {
  DrawList2D& overlay = DrawList2D::Frame();
  state_->shadersBuilt = 0;
  state_->cache.ResetUploads();
  // Compiling a program is the driver's work: it counts with the GL calls, not with our build.
  const double compileStart = App::ThreadCpuMilliseconds();
  const bool ready = state_->Init();
  const double start = App::ThreadCpuMilliseconds();
  if (ready) {
    World* world = World::Current();
    RenderSystem* rs = world ? world->FindSystem<RenderSystem>() : nullptr;
    const RenderFrame* frame = nullptr;
    if (rs) {
      // Built in the world's render phase; a world that skipped it (a system made later in the
      // frame, a surface resized since) is built now.
      const RenderFrame& built = rs->frame();
      if (rs->builtInFrame() != world->clock().frameCount || built.width != width || built.height != height) {
        rs->BuildFrame(width, height);
      }
      // The overlay is added after any rebuild of the frame, so its batches belong to the frame
      // that is executed.
      frame = &rs->BuildOverlay(overlay);
    } else {
      // With no world or no RenderSystem the overlay is still drawn, at the size of the drawable.
      emptyFrame_.width = width;
      emptyFrame_.height = height;
      OverlayBatcher::Build(overlay, emptyFrame_);
      frame = &emptyFrame_;
    }
    const double built = App::ThreadCpuMilliseconds();
    state_->Execute(*frame);
    lastDrawCalls_ = state_->draws;
    // With compileStart 10, start 14, built 17 and the end at 22, GL gets 22 - 17 + (14 - 10) = 9
    // ms and building gets 17 - 14 = 3 ms. The instanced program compiles inside Execute and so is
    // counted already.
    glMs_ = App::ThreadCpuMilliseconds() - built + (start - compileStart);
    buildMs_ = built - start;
  }
  shadersBuilt_ = state_->shadersBuilt;
  // Cleared even when the program failed to build, so quads do not pile up over frames that draw
  // nothing.
  overlay.Clear();
}

// Compiles and uploads are mentioned only when there were some. Sizes are cut to whole KiB, so
// 1500 bytes read as 1.
std::string GlRenderer::lastFrameNote() const {
  const GlResourceCache::Uploads& u = state_->cache.uploads();
  std::string note = fmt::format(": build {:.2f} ms, GL {:.2f} ms", buildMs_, glMs_);
  if (shadersBuilt_ == 1) note += ", shader compiled";
  if (shadersBuilt_ > 1) note += fmt::format(", {} shaders compiled", shadersBuilt_);
  if (u.textures > 0) note += fmt::format(", {} textures uploaded ({} KiB)", u.textures, u.textureBytes / 1024);
  if (u.meshes > 0) note += fmt::format(", {} meshes uploaded ({} KiB)", u.meshes, u.meshBytes / 1024);
  return note;
}

}  // namespace engine
