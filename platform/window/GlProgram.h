#pragma once
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Math.h"

namespace window {

// A linked vertex + fragment shader pair and its uniform locations. Sources are
// written within GLES 3.0; kShaderHeader makes them desktop GLSL 3.30.
class GlProgram {
 public:
  // Throws WindowError with the compiler's log and the program's name.
  GlProgram(std::string name, std::string_view vertex, std::string_view fragment);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name);
  void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, const engine::Vec2& v) { glUniform2f(Uniform(name), v.x, v.y); }
  void Set(const char* name, const engine::Vec3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, const engine::Vec4& v) {
    glUniform4f(Uniform(name), v.x, v.y, v.z, v.w);
  }
  void Set(const char* name, const engine::Mat4& m);
  void SetArray(const char* name, const engine::Vec3* v, int count);
  void SetArray(const char* name, const engine::Vec4* v, int count);

  // Attribute slots shared by every program, so one vertex layout serves all.
  enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };

 private:
  GLuint Compile(GLenum stage, std::string_view source);

  std::string name_;
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace window
