/*
 * Holds the GLSL source for the renderer and turns it into a linked program. Build puts a version
 * header, and for the instanced variant a define, in front of the shared text, compiles both
 * stages, links them and looks up the uniform locations. The attribute locations are fixed in the
 * source and must match the vertex arrays set up by GlResourceCache. In the instanced variant a
 * copy is flexed, swayed, scaled, lifted and turned in the object's space, in that order, before
 * the model matrix applies.
 */
#include "engine/render/GlShader.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// With INSTANCED each copy comes from the instance attributes (MeshInstance) and moves by the
// motion uniforms (InstanceMotion); the mesh's colour alpha picks the copy's colour or accent and
// its uv.y is the flex of the raised hands.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTexST;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
#ifdef INSTANCED
layout(location = 4) in vec4 iPlace;
layout(location = 5) in vec4 iColor;
layout(location = 6) in vec4 iAccent;
layout(location = 7) in vec4 iShape;
uniform vec4 uMotion;   // time, rate, lift, sway
uniform vec4 uMotion2;  // reach, wave
void main() {
  float cycle = uMotion.x * uMotion.y + mix(iShape.y, iShape.z, uMotion2.y);
  float hop = abs(sin(3.14159265 * cycle));
  vec3 p = aPosition;
  p.y += uMotion2.x * hop * aUv.y;
  p.x += uMotion.w * sin(6.2831853 * cycle) * p.y;
  p *= iShape.x;
  p.y += uMotion.z * hop;
  float c = cos(iPlace.w), s = sin(iPlace.w);
  vec3 local = vec3(c * p.x + s * p.z, p.y, c * p.z - s * p.x) + iPlace.xyz;
  vec3 n = vec3(c * aNormal.x + s * aNormal.z, aNormal.y, c * aNormal.z - s * aNormal.x);
  gl_Position = uMvp * vec4(local, 1.0);
  vWorld = (uModel * vec4(local, 1.0)).xyz;
  vNormal = uNormalMatrix * n;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vColor = vec4(aColor.rgb * mix(iAccent.rgb, iColor.rgb, aColor.a), 1.0);
}
#else
void main() {
  gl_Position = uMvp * vec4(aPosition, 1.0);
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vColor = aColor;
}
#endif
)";

// Texture rows are uploaded top row first, so v (which runs up) is turned over when sampling.
constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform float uLit;
uniform float uSpecular;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * uTint * vColor;
  vec3 color = albedo.rgb;
  if (uLit > 0.5) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 h = normalize(uToLight + normalize(uCameraPos - vWorld));
    float highlight = uSpecular * pow(max(dot(n, h), 0.0), 48.0) * step(0.0, diffuse);
    color = albedo.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * highlight;
  }
  fragColor = vec4(color, albedo.a);
}
)";

// Returns 0 on failure, which is never a valid shader name, so the caller can test the result
// directly. The log is cut to fit the buffer, with its last byte kept for the terminating zero.
GLuint Compile(GLenum kind, const std::string& source) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Errorf("{} shader does not compile: {}", kind == GL_VERTEX_SHADER ? "Vertex" : "Fragment", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

// Needs a current context. Each call makes a new program without deleting one built before, so
// Release has to come first if an object is built again.
bool GlShader::Build(bool es, bool instanced) {
  // GLSL wants the version directive ahead of everything else, so the header leads and the define
  // follows it. ES also needs a default float precision in the fragment stage, where it has none
  // of its own.
  std::string header = es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  if (instanced) header += "#define INSTANCED\n";
  const GLuint vs = Compile(GL_VERTEX_SHADER, header + kVertex);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + kFragment);
  // Both stages are compiled before either result is tested, so one run logs the errors of both.
  // The stage that did compile is deleted here, since no program will own it.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // A shader that is still attached is only marked for deletion and goes when the program does, so
  // dropping both here is enough whether or not the link succeeds.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    Log::Errorf("Shader program does not link: {}", log);
    // Also sets program_ back to 0, so program() does not hand out a deleted name.
    Release();
    return false;
  }
  const auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
  // Filled by position, so the order must follow the members of Uniforms exactly; a swap would
  // compile and send values to the wrong uniform. A name the program lacks, such as uMotion in the
  // plain variant, gives -1, and GL ignores values set at -1.
  u_ = {at("uMvp"),       at("uModel"),    at("uNormalMatrix"), at("uTexST"),      at("uTint"),
        at("uLit"),       at("uSpecular"), at("uToLight"),      at("uLightColor"), at("uAmbient"),
        at("uCameraPos"), at("uTexture"),  at("uMotion"),       at("uMotion2")};
  return true;
}

// May be called on a program that was never built, or twice, as 0 marks nothing to delete. The
// uniform locations keep their old values until the next successful Build.
void GlShader::Release() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
}

}  // namespace engine
