/*
 * These tests build shader programs from sources and look at the files that this leaves in the
 * cache folder. Paint draws with a program and reads a pixel back, which tells whether a program
 * works and from which sources it came. Kept lists the stored binaries, which the test counts,
 * loads directly and damages.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/program_binaries.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// window without any vertex buffer. The text starts right after the parenthesis because #version
// must come first in a shader.
constexpr const char* kVertexShader = R"(#version 300 es
void main() {
  gl_Position = vec4(vec2(gl_VertexID == 1, gl_VertexID == 2) * 4.0 - 1.0, 0, 1);
})";
constexpr const char* kRedShader = R"(#version 300 es
out highp vec4 result;
void main() { result = vec4(1, 0, 0, 1); })";
constexpr const char* kGreenShader = R"(#version 300 es
out highp vec4 result;
void main() { result = vec4(0, 1, 0, 1); })";

class ShaderProgram : public testing::Test {
 protected:
  /// The colour that `program` paints the window with.
  static Pixel Paint(unsigned program) {
    // The clear colour is neither red nor green, so nothing left from an earlier call passes for
    // this program's work.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Pixel pixel;
    glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    // A program still in use would only be marked for deletion. Paint uses up its argument, so
    // each call needs a program of its own.
    glUseProgram(0);
    glDeleteProgram(program);
    return pixel;
  }

  static std::vector<fs::path> Kept() {
    std::vector<fs::path> files;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(Files::CacheFolder() / "programs", none)) {
      files.push_back(entry.path());
    }
    return files;
  }

  Window window{{.size = {10, 10}, .headless = true}};
};

// A later run loads the binary, and a binary that the driver refuses, as after an update, is compiled again
// and replaced.
TEST_F(ShaderProgram, IsLoadedFromTheBinaryKeptForItsSourcesAndCompiledAgainWhereTheDriverRefusesThat) {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats == 0) GTEST_SKIP() << "The driver gives no binaries";
  const Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

  EXPECT_EQ(Paint(BuildShaderProgram({kVertexShader}, {kRedShader})), kRed);
  const std::vector<fs::path> kept = Kept();
  // The rest of the test indexes kept[0], which was listed before the green program was built and
  // so stays the red one's file.
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(Paint(LoadProgramBinary(kept[0])), kRed);
  EXPECT_EQ(Paint(BuildShaderProgram({kVertexShader}, {kRedShader})), kRed);
  EXPECT_EQ(Kept().size(), 1) << "the same sources, the same binary";

  EXPECT_EQ(Paint(BuildShaderProgram({kVertexShader}, {kGreenShader})), kGreen);
  EXPECT_EQ(Kept().size(), 2);

  const std::string kUnknownFormat("\x34\x12\0\0binary", 10);
  // The list is built before the first pass, so its last entry is cut from the intact binary and
  // not from a damaged one.
  for (const std::string& damaged :
       {std::string("none"), kUnknownFormat, Files::Read(kept[0]).substr(0, 100)}) {
    Files::Write(kept[0], damaged);
    EXPECT_EQ(LoadProgramBinary(kept[0]), 0);
    EXPECT_EQ(Paint(BuildShaderProgram({kVertexShader}, {kRedShader})), kRed);
    EXPECT_EQ(Paint(LoadProgramBinary(kept[0])), kRed) << "kept again";
  }
  // Refused binaries must not leave an error behind for later calls to find.
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace engine
