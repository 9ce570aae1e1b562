/*
 * Compiles and links a vertex and fragment shader pair, then sets its uniforms by name. The
 * constructor puts a common version header before both sources, fixes the attribute slots and
 * links; a failure at either stage throws with the driver's log. Each setter looks its location up
 * through Uniform, which asks GL once per name. The setters write to the program in use, so Use()
 * must come before them.
 */
#include "platform/window/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "platform/window/WindowError.h"

namespace window {
namespace {

// Desktop GLSL 3.30 for sources that keep to GLES 3.0; a GLES build (the web's)
// swaps this line for "#version 300 es" and default precisions.
#ifdef TRELVANE_GLES
constexpr std::string_view kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2DArray;\n";
#else
// GLSL wants the version line ahead of any other code, so this goes in front of each source and
// ends in a newline.
constexpr std::string_view kShaderHeader = "#version 330 core\n";
#endif

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminator and is 0 when there is no log. One zeroed byte at
  // the least keeps data() a valid empty string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return std::string(log.data());
}

}  // namespace

GlProgram::GlProgram(std::string name, std::string_view vertex, std::string_view fragment)
    : name_(std::move(name)) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // Slot bindings take effect at linking, so they must come before glLinkProgram. Binding a name
  // the shader does not have is harmless.
  glBindAttribLocation(id_, kPosition, "aPosition");
  glBindAttribLocation(id_, kNormal, "aNormal");
  glBindAttribLocation(id_, kUv, "aUv");
  glBindAttribLocation(id_, kColor, "aColor");
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(id_, true);
    // No destructor runs after a throw here, so the program is deleted by hand, once its log has
    // been read.
    glDeleteProgram(id_);
    throw WindowError("the " + name_ + " shader does not link: " + log);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

GLuint GlProgram::Compile(GLenum stage, std::string_view source) {
  const GLuint s = glCreateShader(stage);
  const char* parts[] = {kShaderHeader.data(), source.data()};
  // A string_view need not end in a null, so the lengths are passed explicitly.
  const GLint lengths[] = {static_cast<GLint>(kShaderHeader.size()),
                           static_cast<GLint>(source.size())};
  glShaderSource(s, 2, parts, lengths);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(s, false);
    glDeleteShader(s);
    throw WindowError("the " + name_ + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                      " shader does not compile: " + log);
  }
  return s;
}

GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint at = glGetUniformLocation(id_, name);
  // A name the program lacks is cached as -1, which GL ignores when it is set, so optional
  // uniforms need no check.
  uniforms_.emplace(name, at);
  return at;
}

void GlProgram::Set(const char* name, const engine::Mat4& m) {
  // glm stores matrices by column as GL expects, hence no transpose.
  glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::SetArray(const char* name, const engine::Vec3* v, int count) {
  // count is in vectors, not floats: 4 here sends 12 floats. v must point to at least one element,
  // since v[0] is read.
  glUniform3fv(Uniform(name), count, glm::value_ptr(v[0]));
}

void GlProgram::SetArray(const char* name, const engine::Vec4* v, int count) {
  glUniform4fv(Uniform(name), count, glm::value_ptr(v[0]));
}

}  // namespace window
