#include "engine/render/shader_program.h"

#include <GLES3/gl32.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

unsigned BuildShaderProgram(std::initializer_list<const char*> vertex_source,
                            std::initializer_list<const char*> fragment_source) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, vertex_source), std::pair(GL_FRAGMENT_SHADER, fragment_source)}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char reason[512] = "";
  glGetProgramInfoLog(program, sizeof(reason), nullptr, reason);
  glDeleteProgram(program);
  throw std::runtime_error(std::string("OpenGL ES 3 cannot build a shader program. ") + reason);
}

}  // namespace engine
