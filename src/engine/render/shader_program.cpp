/*
 * Turns shader sources into a linked GL program, trying the disk first and compiling only when
 * that gives nothing. The file's name is a hash over the driver's identity strings and the source
 * parts, so an edited shader or a new driver looks for another file. A freshly linked program is
 * stored before it is returned; a failed link throws, and nothing is stored.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl32.h>
#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/files.h"
#include "engine/render/program_binaries.h"

namespace engine {
namespace {

/// Where the binary of the program of these sources, as this driver builds it, is kept.
std::filesystem::path BinaryFile(std::initializer_list<const char*> vertex_source,
                                 std::initializer_list<const char*> fragment_source) {
  std::string key;
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
    key.append(reinterpret_cast<const char*>(glGetString(name))).push_back('\0');
  }
  // The zero after each part keeps {"ab", "c"} and {"a", "bc"} from giving one key.
  for (const auto& source : {vertex_source, fragment_source}) {
    for (const char* part : source) key.append(part).push_back('\0');
  }
  return Files::CacheFolder() / "programs" / fmt::format("{:016x}", std::hash<std::string>()(key));
}

GLuint Compile(std::initializer_list<const char*> vertex_source,
               std::initializer_list<const char*> fragment_source) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, vertex_source), std::pair(GL_FRAGMENT_SHADER, fragment_source)}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    // No status is asked for here: a shader that did not compile makes the link fail, which is
    // checked below.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, and goes when the program does.
    glDeleteShader(shader);
  }
  // The hint counts from the next link on, so it must come before it.
  glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char reason[512] = "";
  glGetProgramInfoLog(program, sizeof(reason), nullptr, reason);
  glDeleteProgram(program);
  throw std::runtime_error(std::string("OpenGL ES 3 cannot build a shader program. ") + reason);
}

}  // namespace

unsigned BuildShaderProgram(std::initializer_list<const char*> vertex_source,
                            std::initializer_list<const char*> fragment_source) {
  const std::filesystem::path file = BinaryFile(vertex_source, fragment_source);
  if (const GLuint kept = LoadProgramBinary(file)) return kept;
  const GLuint program = Compile(vertex_source, fragment_source);
  KeepProgramBinary(program, file);
  return program;
}

}  // namespace engine
