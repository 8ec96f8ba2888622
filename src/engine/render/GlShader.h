#pragma once

#include <epoxy/gl.h>

namespace engine {

// The renderer's program: lit or unlit, textured and tinted, for meshes, strips, particles and the
// overlay, and its instanced variant for many copies of one mesh. The same source compiles as GLSL
// ES 3.00 and as desktop 330 core.
class GlShader {
 public:
  enum Attribute : GLuint {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColor = 3,
    kInstancePlace = 4,
    kInstanceColor = 5,
    kInstanceAccent = 6,
    kInstanceShape = 7
  };
  struct Uniforms {
    GLint mvp = -1, model = -1, normalMatrix = -1, texST = -1, tint = -1, lit = -1, specular = -1;
    GLint toLight = -1, lightColor = -1, ambient = -1, cameraPos = -1, texture = -1;
    GLint motion = -1, motion2 = -1;  // the instanced variant's
  };

  // False, with the compiler's log, when the program does not build.
  bool Build(bool es, bool instanced = false);
  void Release();
  GLuint program() const { return program_; }
  const Uniforms& uniforms() const { return u_; }

 private:
  GLuint program_ = 0;
  Uniforms u_;
};

}  // namespace engine
