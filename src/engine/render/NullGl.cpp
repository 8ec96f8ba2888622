/*
 * Points libepoxy's GL functions at ones that reach no driver, so rendering code can run without a
 * context while its work is counted. Install has to come before the GL calls it is meant to catch.
 * From then on object names come from one running number, status queries report success, and
 * draws, uploads, uniforms and state changes add to shared counters. ResetCounters zeroes those
 * counters but leaves the names and installed functions alone. All of this is plain global state
 * without locks.
 */
#include "engine/render/NullGl.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

NullGl::Counters g_counters;
// Starts at 1 because GL keeps 0 for "no object". Buffers, textures, shaders, programs and uniform
// locations all draw on it, and deleting gives nothing back.
GLuint g_nextName = 1;

void APIENTRY Gen(GLsizei n, GLuint* names) {
  for (GLsizei i = 0; i < n; ++i) names[i] = g_nextName++;
}
void APIENTRY Delete(GLsizei, const GLuint*) {}
GLuint APIENTRY CreateObject() {
  return g_nextName++;
}
GLuint APIENTRY CreateShader(GLenum) {
  return g_nextName++;
}
// Counts the call even when it sets what is already set, so redundant state changes show in the
// total. The other state functions below do the same.
void APIENTRY OneEnum(GLenum) {
  ++g_counters.stateChanges;
}
void APIENTRY OneUint(GLuint) {
  ++g_counters.stateChanges;
}
void APIENTRY EnumUint(GLenum, GLuint) {
  ++g_counters.stateChanges;
}
void APIENTRY Boolean(GLboolean) {
  ++g_counters.stateChanges;
}
void APIENTRY FourInts(GLint, GLint, GLsizei, GLsizei) {
  ++g_counters.stateChanges;
}
void APIENTRY FourEnums(GLenum, GLenum, GLenum, GLenum) {
  ++g_counters.stateChanges;
}
void APIENTRY ClearColor(GLfloat, GLfloat, GLfloat, GLfloat) {}
void APIENTRY Clear(GLbitfield) {}
void APIENTRY EnumInt(GLenum, GLint) {}
void APIENTRY Draw(GLenum, GLsizei, GLenum, const void*) {
  ++g_counters.drawCalls;
}
// Drawing 500 copies in one call adds 1 to the draw calls, 1 to the instanced ones and 500 to the
// instances.
void APIENTRY DrawInstanced(GLenum, GLsizei, GLenum, const void*, GLsizei copies) {
  ++g_counters.drawCalls;
  ++g_counters.instancedDrawCalls;
  g_counters.instancesDrawn += static_cast<size_t>(copies);
}
// The size counts even with a null data pointer, when the call only reserves storage.
void APIENTRY BufferData(GLenum, GLsizeiptr size, const void*, GLenum) {
  g_counters.bytesUploaded += static_cast<size_t>(size);
}
void APIENTRY TexImage(GLenum, GLint, GLint, GLsizei w, GLsizei h, GLint, GLenum, GLenum, const void*) {
  // Counts four bytes per pixel whatever the format: 256 x 128 adds 131072. Widening before the
  // product keeps large sizes from overflowing an int.
  g_counters.bytesUploaded += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}
void APIENTRY TexSubImage(GLenum, GLint, GLint, GLint, GLsizei w, GLsizei h, GLenum, GLenum, const void*) {
  g_counters.bytesUploaded += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}
void APIENTRY TexParameteri(GLenum, GLenum, GLint) {}
void APIENTRY TexParameterf(GLenum, GLenum, GLfloat) {}
void APIENTRY AttribPointer(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*) {}
void APIENTRY ShaderSource(GLuint, GLsizei, const GLchar* const*, const GLint*) {}
void APIENTRY TwoUints(GLuint, GLuint) {}
// Answers every query with GL_TRUE, so compile and link checks pass; a query for the log length
// reads 1.
void APIENTRY GetObjectiv(GLuint, GLenum, GLint* value) {
  *value = GL_TRUE;
}
// Gives an empty log. Either pointer may be null, but a log buffer needs room for the terminator.
void APIENTRY GetInfoLog(GLuint, GLsizei, GLsizei* length, GLchar* log) {
  if (length) *length = 0;
  if (log) *log = 0;
}
// Each lookup returns a new location, even for a name asked before, rather than the -1 GL uses for
// a missing uniform.
GLint APIENTRY UniformLocation(GLuint, const GLchar*) {
  return static_cast<GLint>(g_nextName++);
}
void APIENTRY Uniform1f(GLint, GLfloat) {
  ++g_counters.uniformUploads;
}
void APIENTRY Uniform1i(GLint, GLint) {
  ++g_counters.uniformUploads;
}
void APIENTRY Uniform3f(GLint, GLfloat, GLfloat, GLfloat) {
  ++g_counters.uniformUploads;
}
void APIENTRY Uniform4f(GLint, GLfloat, GLfloat, GLfloat, GLfloat) {
  ++g_counters.uniformUploads;
}
void APIENTRY UniformMatrix(GLint, GLsizei, GLboolean, const GLfloat*) {
  ++g_counters.uniformUploads;
}
// What libepoxy asks about the context: an ES 3.0 one without extensions.
const GLubyte* APIENTRY GetString(GLenum name) {
  // The "OpenGL ES" prefix is how libepoxy tells ES from desktop GL. The arrays are static because
  // their address outlives the call.
  static const char version[] = "OpenGL ES 3.0 NullGl";
  static const char none[] = "";
  return reinterpret_cast<const GLubyte*>(name == GL_VERSION ? version : none);
}
const GLubyte* APIENTRY GetStringi(GLenum, GLuint) {
  return reinterpret_cast<const GLubyte*>("");
}
// Writes a single 0 whatever is asked, so the extension count agrees with the empty extension
// string, and limits read as 0 too.
void APIENTRY GetIntegerv(GLenum, GLint* value) {
  *value = 0;
}

}  // namespace

// The gl names in epoxy's header are macros for these function pointers, so assigning them
// redirects callers throughout the process. A function not assigned here keeps libepoxy's own
// lookup, so a GL call newly used by the renderer needs an entry too. Installing again changes
// nothing and keeps the counts.
void NullGl::Install() {
  epoxy_glGenBuffers = Gen;
  epoxy_glGenTextures = Gen;
  epoxy_glGenVertexArrays = Gen;
  epoxy_glDeleteBuffers = Delete;
  epoxy_glDeleteTextures = Delete;
  epoxy_glDeleteVertexArrays = Delete;
  epoxy_glCreateProgram = CreateObject;
  epoxy_glCreateShader = CreateShader;
  epoxy_glDeleteProgram = [](GLuint) {};
  epoxy_glDeleteShader = [](GLuint) {};
  epoxy_glShaderSource = ShaderSource;
  epoxy_glCompileShader = [](GLuint) {};
  epoxy_glAttachShader = TwoUints;
  epoxy_glLinkProgram = [](GLuint) { ++g_counters.programsLinked; };
  epoxy_glGetShaderiv = GetObjectiv;
  epoxy_glGetProgramiv = GetObjectiv;
  epoxy_glGetShaderInfoLog = GetInfoLog;
  epoxy_glGetProgramInfoLog = GetInfoLog;
  epoxy_glGetUniformLocation = UniformLocation;
  epoxy_glUseProgram = OneUint;
  epoxy_glActiveTexture = OneEnum;
  epoxy_glEnable = OneEnum;
  epoxy_glDisable = OneEnum;
  epoxy_glCullFace = OneEnum;
  epoxy_glDepthFunc = OneEnum;
  epoxy_glDepthMask = Boolean;
  epoxy_glBlendFuncSeparate = FourEnums;
  epoxy_glBindBuffer = EnumUint;
  epoxy_glBindTexture = EnumUint;
  epoxy_glBindVertexArray = OneUint;
  epoxy_glEnableVertexAttribArray = [](GLuint) {};
  epoxy_glVertexAttribPointer = AttribPointer;
  epoxy_glViewport = FourInts;
  epoxy_glScissor = FourInts;
  epoxy_glClearColor = ClearColor;
  epoxy_glClear = Clear;
  epoxy_glPixelStorei = EnumInt;
  epoxy_glBufferData = BufferData;
  epoxy_glTexImage2D = TexImage;
  epoxy_glTexSubImage2D = TexSubImage;
  epoxy_glTexParameteri = TexParameteri;
  epoxy_glTexParameterf = TexParameterf;
  epoxy_glGenerateMipmap = [](GLenum) {};
  epoxy_glDrawElements = Draw;
  epoxy_glDrawElementsInstanced = DrawInstanced;
  epoxy_glVertexAttribDivisor = [](GLuint, GLuint) {};
  epoxy_glUniform1f = Uniform1f;
  epoxy_glUniform1i = Uniform1i;
  epoxy_glUniform3f = Uniform3f;
  epoxy_glUniform4f = Uniform4f;
  epoxy_glUniformMatrix3fv = UniformMatrix;
  epoxy_glUniformMatrix4fv = UniformMatrix;
  epoxy_glGetString = GetString;
  epoxy_glGetStringi = GetStringi;
  epoxy_glGetIntegerv = GetIntegerv;
}

// Returns the live counters, not a snapshot: copy them to compare before and after.
const NullGl::Counters& NullGl::counters() {
  return g_counters;
}
void NullGl::ResetCounters() {
  g_counters = {};
}

}  // namespace engine
