#include "engine/render/GlShader.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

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
void main() {
  gl_Position = uMvp * vec4(aPosition, 1.0);
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vColor = aColor;
}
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

bool GlShader::Build(bool es) {
  const std::string header = es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  const GLuint vs = Compile(GL_VERTEX_SHADER, header + kVertex);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + kFragment);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    Log::Errorf("Shader program does not link: {}", log);
    Release();
    return false;
  }
  const auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
  u_ = {at("uMvp"),        at("uModel"),   at("uNormalMatrix"), at("uTexST"),
        at("uTint"),       at("uLit"),     at("uSpecular"),     at("uToLight"),
        at("uLightColor"), at("uAmbient"), at("uCameraPos"),    at("uTexture")};
  return true;
}

void GlShader::Release() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
}

}  // namespace engine
