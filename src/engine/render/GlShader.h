#pragma once

#include <epoxy/gl.h>

namespace engine {

// The renderer's one program: lit or unlit, textured and tinted, for meshes, strips, particles
// and the overlay. The same source compiles as GLSL ES 3.00 and as desktop 330 core.
class GlShader {
 public:
  enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };
  struct Uniforms {
    GLint mvp = -1, model = -1, normalMatrix = -1, texST = -1, tint = -1, lit = -1, specular = -1;
    GLint toLight = -1, lightColor = -1, ambient = -1, cameraPos = -1, texture = -1;
  };

  // False, with the compiler's log, when the program does not build.
  bool Build(bool es);
  void Release();
  GLuint program() const { return program_; }
  const Uniforms& uniforms() const { return u_; }

 private:
  GLuint program_ = 0;
  Uniforms u_;
};

}  // namespace engine
