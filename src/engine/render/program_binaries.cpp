/*
 * Stores linked GL programs on disk and brings them back. Saving writes the driver's format number
 * and then its binary; loading checks the number against what the driver lists before handing the
 * rest over. Both need a current GL context, and a std::runtime_error from the file calls ends in
 * 0 or in no file.
 */
#include "engine/render/program_binaries.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace engine {
namespace {

bool TakesFormat(GLenum format) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
  std::vector<GLint> formats(static_cast<size_t>(count));
  if (count > 0) glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
  return std::ranges::find(formats, static_cast<GLint>(format)) != formats.end();
}

}  // namespace

// A file holds the binary's format and then the binary.

unsigned LoadProgramBinary(const std::filesystem::path& file) {
  if (!Files::Exists(file)) return 0;
  std::string bytes;
  try {
    bytes = Files::Read(file);
  } catch (const std::runtime_error&) {
    return 0;
  }
  GLenum format = 0;
  // At 4 bytes or fewer nothing follows the format, and the size passed on below would be zero or
  // wrap around.
  if (bytes.size() <= sizeof format) return 0;
  std::memcpy(&format, bytes.data(), sizeof format);
  // An unlisted format would make glProgramBinary raise a GL error, left for some later glGetError
  // to find.
  if (!TakesFormat(format)) return 0;
  const GLuint program = glCreateProgram();
  glProgramBinary(program, format, bytes.data() + sizeof format,
                  static_cast<GLsizei>(bytes.size() - sizeof format));
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glDeleteProgram(program);
  return 0;
}

void KeepProgramBinary(unsigned program, const std::filesystem::path& file) {
  GLint formats = 0, length = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (formats == 0 || length == 0) return;
  GLenum format = 0;
  std::string bytes(sizeof format + static_cast<size_t>(length), '\0');
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof format);
  if (written == 0) return;
  // The format is known only after the call above, so it fills the room left in front afterwards.
  std::memcpy(bytes.data(), &format, sizeof format);
  bytes.resize(sizeof format + static_cast<size_t>(written));
  try {
    Files::Write(file, bytes);
  } catch (const std::runtime_error&) {
  }
}

}  // namespace engine
