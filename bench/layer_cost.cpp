// What a layer of pixels costs software GL: a window like clear_and_present's that, at the app's pace, clears
// to an opaque background and draws LAYERS window-sized textured layers over it, or only a few small
// scissored regions, in one way of drawing chosen by the options. After two seconds to settle it prints the
// processor time of the whole process, all the driver's threads included, as % of one core, and how many
// frames it showed.
//
// Usage: layer_cost [WIDTHxHEIGHT] [key=value ...], the first value of each being the app's own way:
//   layers=1            window-sized layers a frame
//   way=draw|blit|copytex|copyimage
//                       a textured quad; a blit from a texture's framebuffer at 1:1; the window copied into a
//                       texture; a texture copied into another
//   context=es|gl       OpenGL ES 3.0, or a desktop OpenGL 3.3 core context
//   sampler=array|2d    a page of a texture array, or a texture of its own
//   format=rgba|bgra    the texture's storage
//   tint=varying|uniform|none
//                       texture() * tint from the vertices or from a uniform, or texture() alone
//   color=bytes|float   the vertex colour as four normalised bytes or four floats
//   blend=premultiplied|straight|off
//   filter=linear|nearest
//   map=1:1|scaled      a texel to a pixel, or a texture of 2/3 the window's size stretched over it
//   shape=rect|octagon|rects
//                       two triangles; an octagon of eight corners drawn as a fan; the same octagon as three
//                       upright rectangles and four corner triangles
//   scissor=off|on      a scissor as large as the window, or none
//   pieces=1            the layer drawn in this many scissored strips, one draw call each
//   regions=0           if more than 0: no layers, but this many scissored squares a frame, each cleared and
//                       drawn with `layers` layers
//   region=32           a square's side in pixels
//   backdrop=0          with regions: this many of each square's lower layers, with its clear, are instead
//                       copied from a kept window-sized 2D BGRA texture as a quad drawn 1:1, nearest,
//                       unblended and untinted, and only the other `layers` are drawn over it
//   fill=draw|copy      how the kept texture gets its picture: drawn into as a framebuffer's colour
//                       attachment, or drawn in the window and copied from there with glCopyTexSubImage2D
//   refills=0           with a backdrop: this many squares a frame are drawn again in the window up to the
//                       backdrop's layers and copied into the kept texture first, as tiles whose still part
//                       changed would be
//   quads=each|one      with a backdrop: one quad a square within its scissor, or all squares' quads in one
//                       draw call without a scissor
//   overlay=0           with a backdrop: this many layers more of each square, drawn over the others, are
//                       instead laid from a second kept texture that holds them premultiplied over clear, as
//                       a quad drawn 1:1, nearest, untinted and blended
//   present=swap|part   swapping buffers, or copying only what was drawn with GLX_MESA_copy_sub_buffer
//   depth=none|16       the window's depth buffer: none, as the app's, or SDL's default
//   seconds=8           how long to measure
//   shot=FILE           writes the last frame as a PPM, to compare the pictures that two ways draw
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/clip_mapping.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite_shader.h"

namespace {

constexpr GLenum kBgra = 0x80E1;   // GL_BGRA_EXT under OpenGL ES, GL_BGRA in desktop OpenGL
constexpr GLenum kBgra8 = 0x93A1;  // GL_BGRA8_EXT, for glTexStorage under OpenGL ES

/// The options, each with its first allowed value as default.
class Options {
 public:
  Options(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
      const std::string word = argv[i];
      const size_t equals = word.find('=');
      if (equals == std::string::npos) {
        if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2) throw std::invalid_argument(word);
        continue;
      }
      Set(word.substr(0, equals), word.substr(equals + 1));
    }
  }
  void Set(const std::string& key, const std::string& value) {
    if (!values_.contains(key)) throw std::invalid_argument(key);
    values_[key] = value;
  }
  const std::string& operator[](const std::string& key) const { return values_.at(key); }
  bool Is(const std::string& key, const char* value) const { return values_.at(key) == value; }
  int Number(const std::string& key) const { return std::stoi(values_.at(key)); }
  /// The options that differ from their defaults.
  std::string Describe() const {
    std::string text;
    const Options defaults(0, nullptr);
    for (const auto& [key, value] : values_) {
      if (value != defaults[key]) text += " " + key + "=" + value;
    }
    return text;
  }

  int width = 1280, height = 720;

 private:
  std::map<std::string, std::string> values_ = {
      {"layers", "1"},    {"way", "draw"},     {"context", "es"},          {"sampler", "array"},
      {"format", "rgba"}, {"tint", "varying"}, {"blend", "premultiplied"}, {"filter", "linear"},
      {"map", "1:1"},     {"shape", "rect"},   {"scissor", "off"},         {"pieces", "1"},
      {"regions", "0"},   {"region", "32"},    {"present", "swap"},        {"depth", "none"},
      {"seconds", "8"},   {"shot", ""},        {"color", "bytes"},         {"backdrop", "0"},
      {"fill", "draw"},   {"refills", "0"},    {"quads", "each"},          {"overlay", "0"}};
};

struct Vertex {
  float x, y, u, v, page;
  uint8_t color[4];
  float float_color[4];
};

std::string Header(const Options& options) {
  return options.Is("context", "gl") ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

std::string FragmentShader(const Options& options) {
  const bool array = options.Is("sampler", "array");
  std::string source = Header(options);
  source += array ? "uniform highp sampler2DArray pages;\n" : "uniform highp sampler2D pages;\n";
  source += "in vec3 texel;\nout vec4 result;\n";
  if (options.Is("tint", "varying")) source += "in vec4 tint;\n";
  if (options.Is("tint", "uniform")) source += "uniform vec4 tint;\n";
  source += std::string("void main() {\n  result = texture(pages, ") + (array ? "texel" : "texel.xy") + ")";
  if (!options.Is("tint", "none")) source += " * tint";
  return source + ";\n}\n";
}

GLuint LinkProgram(const Options& options) {
  return engine::BuildShaderProgram({Header(options).c_str(), engine::kSpriteVertexBody},
                                    {FragmentShader(options).c_str()});
}

/// What the kept backdrop is copied with: its own texel, untinted, from a 2D texture on unit 1.
GLuint LinkCopyProgram(const Options& options) {
  const std::string fragment = Header(options) +
                               "uniform highp sampler2D kept;\nin vec3 texel;\nout vec4 result;\n"
                               "void main() {\n  result = texture(kept, texel.xy);\n}\n";
  const GLuint program =
      engine::BuildShaderProgram({Header(options).c_str(), engine::kSpriteVertexBody}, {fragment.c_str()});
  engine::ClipMapping::Use(program);
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "kept"), 1);
  return program;
}

/// Premultiplied pixels of a picture with hard and soft edges, a fifth of it see-through.
std::vector<uint8_t> Picture(int width, int height) {
  std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = &bytes[(static_cast<size_t>(y) * width + x) * 4];
      const int alpha = (x / 64 + y / 64) % 5 == 0 ? 0 : (x / 64) % 3 == 0 ? 128 : 255;
      const int colour[3] = {x % 256, y % 256, (x ^ y) % 256};
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(colour[c] * alpha / 255);
      pixel[3] = static_cast<uint8_t>(alpha);
    }
  }
  return bytes;
}

void SwapRedAndBlue(std::vector<uint8_t>& bytes) {
  for (size_t i = 0; i < bytes.size(); i += 4) std::swap(bytes[i], bytes[i + 2]);
}

/// A texture of `width` x `height`, of two pages if it is an array, whose last page holds the picture.
GLuint MakeTexture(const Options& options, int width, int height) {
  const bool array = options.Is("sampler", "array"), bgra = options.Is("format", "bgra");
  const GLenum target = array ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
  std::vector<uint8_t> bytes = Picture(width, height);
  if (bgra) SwapRedAndBlue(bytes);
  // Desktop OpenGL stores RGBA8 in whatever order suits the driver, which it may take from the upload's.
  const bool desktop = options.Is("context", "gl");
  const GLenum storage = bgra && !desktop ? kBgra8 : GL_RGBA8, upload = bgra ? kBgra : GL_RGBA;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(target, name);
  if (array && bgra && !desktop) {
    glTexImage3D(target, 0, static_cast<GLint>(kBgra), width, height, 2, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage3D(target, 0, 0, 0, 1, width, height, 1, upload, GL_UNSIGNED_BYTE, bytes.data());
  } else if (array) {
    glTexStorage3D(target, 1, storage, width, height, 2);
    glTexSubImage3D(target, 0, 0, 0, 1, width, height, 1, upload, GL_UNSIGNED_BYTE, bytes.data());
  } else if (bgra && !desktop) {
    glTexImage2D(target, 0, static_cast<GLint>(kBgra), width, height, 0, kBgra, GL_UNSIGNED_BYTE,
                 bytes.data());
  } else {
    glTexStorage2D(target, 1, storage, width, height);
    glTexSubImage2D(target, 0, 0, 0, width, height, upload, GL_UNSIGNED_BYTE, bytes.data());
  }
  const GLint filter = options.Is("filter", "nearest") ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the driver refuses this texture");
  return name;
}

/// The quad or octagon over the whole window, with its texture over it. Returns how many indices it has.
GLsizei StreamShape(const Options& options, int width, int height) {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // A convex polygon as a fan from its first corner.
  const auto fan = [&](std::initializer_list<std::array<float, 2>> corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const auto& [x, y] : corners)
      vertices.push_back({x, y, x / width, y / height, 1, {255, 255, 255, 255}, {1, 1, 1, 1}});
    for (uint32_t i = first + 1; i + 1 < vertices.size(); ++i)
      indices.insert(indices.end(), {first, i, i + 1});
  };
  const auto w = static_cast<float>(width), h = static_cast<float>(height), c = 0.1f * h;
  if (options.Is("shape", "octagon")) {
    fan({{c, 0}, {w - c, 0}, {w, c}, {w, h - c}, {w - c, h}, {c, h}, {0, h - c}, {0, c}});
  } else if (options.Is("shape", "rects")) {
    // The same octagon as three upright rectangles and four corners.
    fan({{0, c}, {w, c}, {w, h - c}, {0, h - c}});
    fan({{c, 0}, {w - c, 0}, {w - c, c}, {c, c}});
    fan({{c, h - c}, {w - c, h - c}, {w - c, h}, {c, h}});
    fan({{0, c}, {c, 0}, {c, c}});
    fan({{w - c, 0}, {w, c}, {w - c, c}});
    fan({{w, h - c}, {w - c, h}, {w - c, h - c}});
    fan({{c, h}, {0, h - c}, {c, h - c}});
  } else {
    fan({{0, 0}, {w, 0}, {w, h}, {0, h}});
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  return static_cast<GLsizei>(indices.size());
}

void Describe(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

void SetBlend(const Options& options) {
  if (options.Is("blend", "off")) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  if (options.Is("blend", "straight")) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

/// Shows what was drawn: by swapping, or by copying the parts drawn to the window.
class Presenter {
 public:
  Presenter(SDL_Window* window, bool part) : window_(window) {
    if (!part) return;
    void* glx = dlopen("libGLX.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!glx) glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!glx) throw std::runtime_error("present=part needs GLX");
    display_ = reinterpret_cast<void* (*)()>(dlsym(glx, "glXGetCurrentDisplay"))();
    drawable_ = reinterpret_cast<unsigned long (*)()>(dlsym(glx, "glXGetCurrentDrawable"))();
    copy_ = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!copy_) throw std::runtime_error("present=part needs GLX_MESA_copy_sub_buffer");
  }
  /// Rectangles as x, y, width, height from the lower left corner.
  void Show(const std::vector<std::array<int, 4>>& parts) {
    if (!copy_) return SDL_GL_SwapWindow(window_);
    glFinish();
    for (const auto& [x, y, width, height] : parts) copy_(display_, drawable_, x, y, width, height);
  }

 private:
  using Copy = void (*)(void*, unsigned long, int, int, int, int);
  SDL_Window* window_;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  Copy copy_ = nullptr;
};

/// Writes what the window's back buffer holds as a binary PPM, top row first.
void WriteShot(const std::string& path, int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x)
      std::fwrite(&pixels[(static_cast<size_t>(y) * width + x) * 4], 1, 3, file);
  }
  std::fclose(file);
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The memory that the process holds now, by the kernel's record.
double ResidentMiB() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof(line), status)) {
    if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
  }
  std::fclose(status);
  return static_cast<double>(kib) / 1024;
}

/// Draws the frames of one way.
class Layers {
 public:
  explicit Layers(const Options& options)
      : options_(options), width_(options.width), height_(options.height) {
    const std::string way = options["way"];
    if (way == "draw") {
      SetUpDrawing();
      if (options.Number("backdrop") > 0) SetUpBackdrop();
      if (kept_ && options.Number("overlay") > 0) SetUpOverlay();
      return;
    }
    if (way == "blit" || way == "copyimage") {
      source_ = MakeTexture(PlainTexture(), width_, height_);
      glGenFramebuffers(1, &framebuffer_);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source_, 0);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    if (way == "copytex" || way == "copyimage") copy_target_ = MakeTexture(PlainTexture(), width_, height_);
    if (way == "copyimage") {
      copy_image_ = reinterpret_cast<CopyImage>(SDL_GL_GetProcAddress("glCopyImageSubData"));
      if (!copy_image_)
        copy_image_ = reinterpret_cast<CopyImage>(SDL_GL_GetProcAddress("glCopyImageSubDataEXT"));
      if (!copy_image_) throw std::runtime_error("no glCopyImageSubData");
    }
    if (way != "blit" && way != "copytex" && way != "copyimage") throw std::invalid_argument(way);
  }

  /// Draws a frame and says which parts of the window it changed.
  std::vector<std::array<int, 4>> Frame() {
    const int regions = options_.Number("regions");
    if (regions > 0) return FrameOfRegions();
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const bool scissor = options_.Is("scissor", "on");
    if (scissor) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 0, width_, height_);
    }
    for (int i = 0; i < options_.Number("layers"); ++i) DrawLayer();
    if (scissor) glDisable(GL_SCISSOR_TEST);
    return {{0, 0, width_, height_}};
  }

 private:
  using CopyImage = void (*)(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint, GLint, GLint,
                             GLint, GLsizei, GLsizei, GLsizei);

  /// The options for a plain 2D texture that framebuffers can hold.
  Options PlainTexture() const {
    Options plain = options_;
    plain.Set("sampler", "2d");
    plain.Set("format", "rgba");
    return plain;
  }

  void SetUpDrawing() {
    program_ = LinkProgram(options_);
    clip_ = std::make_unique<engine::ClipMapping>();
    clip_->Set({width_, height_}, 1);
    engine::ClipMapping::Use(program_);
    glUseProgram(program_);
    if (options_.Is("tint", "uniform")) glUniform4f(glGetUniformLocation(program_, "tint"), 1, 1, 1, 1);
    vertex_array_ = MakeVertexArray();
    index_count_ = StreamShape(options_, width_, height_);
    const bool scaled = options_.Is("map", "scaled");
    MakeTexture(options_, scaled ? width_ * 2 / 3 : width_, scaled ? height_ * 2 / 3 : height_);
    SetBlend(options_);
    glDisable(GL_DITHER);
  }

  GLuint MakeVertexArray() const {
    GLuint vertex_array = 0, buffers[2] = {};
    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    Describe(0, 2, GL_FLOAT, offsetof(Vertex, x));
    Describe(1, 3, GL_FLOAT, offsetof(Vertex, u));
    if (options_.Is("color", "float")) {
      Describe(2, 4, GL_FLOAT, offsetof(Vertex, float_color));
    } else {
      Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }
    return vertex_array;
  }

  /// The squares, as x, y, width, height from the lower left corner.
  std::vector<std::array<int, 4>> Squares() const {
    const int regions = options_.Number("regions"), side = options_.Number("region");
    std::vector<std::array<int, 4>> squares;
    for (int i = 0; i < regions; ++i) {
      squares.push_back({(width_ - side) * (i + 1) / (regions + 1),
                         (height_ - side) * (i + 1) / (regions + 1), side, side});
    }
    return squares;
  }

  /// The kept texture, filled with the backdrop's layers in the squares alone, and the quads that copy it:
  /// one over the window, or one for each square.
  void SetUpBackdrop() {
    copy_program_ = LinkCopyProgram(options_);
    glActiveTexture(GL_TEXTURE1);
    kept_ = MakeKeptTexture();
    glActiveTexture(GL_TEXTURE0);
    if (options_.Is("fill", "draw")) {
      glGenFramebuffers(1, &kept_framebuffer_);
      glBindFramebuffer(GL_FRAMEBUFFER, kept_framebuffer_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept_, 0);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("a BGRA texture cannot be drawn into here");
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glUseProgram(program_);
    for (const auto& square : Squares()) FillBackdrop(square);
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the backdrop cannot be filled");
    copy_vertex_array_ = MakeVertexArray();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    const auto quad = [&](float x0, float y0, float x1, float y1) {
      const auto first = static_cast<uint32_t>(vertices.size());
      for (const auto& [x, y] : {std::array{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        vertices.push_back({x, y, x / width_, y / height_, 0, {255, 255, 255, 255}, {1, 1, 1, 1}});
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    if (options_.Is("quads", "one")) {
      for (const auto& [x, y, w, h] : Squares()) quad(float(x), float(y), float(x + w), float(y + h));
    } else {
      quad(0, 0, float(width_), float(height_));
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    copy_index_count_ = static_cast<GLsizei>(indices.size());
    glBindVertexArray(vertex_array_);
  }

  /// The second kept texture, holding the overlay's layers over clear in the squares alone.
  void SetUpOverlay() {
    glActiveTexture(GL_TEXTURE1);
    overlay_ = MakeKeptTexture();
    glActiveTexture(GL_TEXTURE0);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, overlay_, 0);
    glUseProgram(program_);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    for (const auto& [x, y, w, h] : Squares()) {
      glScissor(x, y, w, h);
      glClear(GL_COLOR_BUFFER_BIT);
      for (int layer = 0; layer < options_.Number("overlay"); ++layer) DrawLayer();
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the overlay cannot be filled");
  }

  /// A window-sized 2D BGRA texture, nearest, of undefined pixels, bound to the active unit.
  GLuint MakeKeptTexture() const {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(kBgra), width_, height_, 0, kBgra, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
  }

  /// Lays the overlay over what is drawn in the scissor, blended, or unscissored over all squares.
  void LayOverlay() {
    glUseProgram(copy_program_);
    glBindVertexArray(copy_vertex_array_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, overlay_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, copy_index_count_, GL_UNSIGNED_INT, nullptr);
    glBindTexture(GL_TEXTURE_2D, kept_);
    glActiveTexture(GL_TEXTURE0);
    SetBlend(options_);
    glBindVertexArray(vertex_array_);
    glUseProgram(program_);
  }

  /// Clears `part` and draws the backdrop's layers there, into the kept texture or into the window and then
  /// copied into it. Leaves the window bound, the scissor on `part`, and the layers' program in use.
  void FillBackdrop(const std::array<int, 4>& part) {
    const auto& [x, y, w, h] = part;
    const bool draws = options_.Is("fill", "draw");
    if (draws) glBindFramebuffer(GL_FRAMEBUFFER, kept_framebuffer_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int layer = 0; layer < options_.Number("backdrop"); ++layer) DrawLayer();
    if (draws) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
      glActiveTexture(GL_TEXTURE1);
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, x, y, w, h);
      glActiveTexture(GL_TEXTURE0);
    }
  }

  /// Copies the kept texture into the scissor, or unscissored into all squares.
  void CopyBackdrop() {
    glUseProgram(copy_program_);
    glBindVertexArray(copy_vertex_array_);
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, copy_index_count_, GL_UNSIGNED_INT, nullptr);
    SetBlend(options_);
    glBindVertexArray(vertex_array_);
    glUseProgram(program_);
  }

  void DrawLayer() {
    const std::string& way = options_["way"];
    if (way == "draw") return DrawPieces();
    if (way == "blit") {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
      glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    } else if (way == "copytex") {
      glBindTexture(GL_TEXTURE_2D, copy_target_);
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
    } else {
      copy_image_(source_, GL_TEXTURE_2D, 0, 0, 0, 0, copy_target_, GL_TEXTURE_2D, 0, 0, 0, 0, width_,
                  height_, 1);
    }
  }

  void DrawPieces() {
    const int pieces = options_.Number("pieces");
    if (pieces == 1) return DrawShape();
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < pieces; ++i) {
      const int top = height_ * i / pieces, bottom = height_ * (i + 1) / pieces;
      glScissor(0, top, width_, bottom - top);
      DrawShape();
    }
    if (!options_.Is("scissor", "on")) glDisable(GL_SCISSOR_TEST);
  }

  void DrawShape() { glDrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr); }

  std::vector<std::array<int, 4>> FrameOfRegions() {
    const std::vector<std::array<int, 4>> squares = Squares();
    if (kept_) return FrameOverBackdrop(squares);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    for (const auto& [x, y, w, h] : squares) {
      glScissor(x, y, w, h);
      glClear(GL_COLOR_BUFFER_BIT);
      for (int layer = 0; layer < options_.Number("layers"); ++layer) DrawLayer();
    }
    glDisable(GL_SCISSOR_TEST);
    return squares;
  }

  std::vector<std::array<int, 4>> FrameOverBackdrop(const std::vector<std::array<int, 4>>& squares) {
    const bool one_call = options_.Is("quads", "one");
    const size_t refills = std::min<size_t>(options_.Number("refills"), squares.size());
    for (size_t i = 0; i < refills; ++i) FillBackdrop(squares[(next_refill_ + i) % squares.size()]);
    next_refill_ += refills;
    glDisable(GL_SCISSOR_TEST);
    if (one_call) CopyBackdrop();
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [x, y, w, h] : squares) {
      glScissor(x, y, w, h);
      if (!one_call) CopyBackdrop();
      for (int layer = 0; layer < options_.Number("layers"); ++layer) DrawLayer();
      if (overlay_) LayOverlay();
    }
    glDisable(GL_SCISSOR_TEST);
    return squares;
  }

  const Options& options_;
  int width_, height_;
  GLsizei index_count_ = 6;
  GLuint source_ = 0, framebuffer_ = 0, copy_target_ = 0;
  GLuint program_ = 0, vertex_array_ = 0;
  std::unique_ptr<engine::ClipMapping> clip_;
  /// The kept backdrop, and what copies it.
  GLuint kept_ = 0, kept_framebuffer_ = 0, copy_program_ = 0, copy_vertex_array_ = 0;
  /// What holds still over the squares' other layers, where it is kept.
  GLuint overlay_ = 0;
  GLsizei copy_index_count_ = 0;
  size_t next_refill_ = 0;
  CopyImage copy_image_ = nullptr;
};

int Run(const Options& options) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const bool desktop = options.Is("context", "gl");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      desktop ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, desktop ? 3 : 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.Is("depth", "none") ? 0 : 16);
  SDL_Window* window = SDL_CreateWindow("layer cost", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  Layers layers(options);
  Presenter presenter(window, options.Is("present", "part"));
  constexpr auto kFrame = std::chrono::microseconds(20'000);
  const auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  const auto end = settle + std::chrono::milliseconds(static_cast<int>(1000 * std::stod(options["seconds"])));
  double start_cpu = 0;
  int frames = 0;
  bool settled = false;
  auto next = std::chrono::steady_clock::now();
  for (bool open = true; open && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_until(next += kFrame);
    for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
    if (!settled && std::chrono::steady_clock::now() >= settle) {
      settled = true;
      start_cpu = ProcessorSeconds();
      frames = 0;
    }
    const auto parts = layers.Frame();
    if (!options["shot"].empty() && std::chrono::steady_clock::now() + kFrame >= end) {
      WriteShot(options["shot"], options.width, options.height);
    }
    presenter.Show(parts);
    ++frames;
  }
  const double seconds = std::stod(options["seconds"]);
  const GLenum error = glGetError();
  std::printf("%5.1f %% of a core, %3.0f fps, %5.1f MiB, %dx%d%s%s\n",
              (ProcessorSeconds() - start_cpu) / seconds * 100, frames / seconds, ResidentMiB(),
              options.width, options.height, options.Describe().c_str(),
              error == GL_NO_ERROR ? "" : " (GL ERROR)");
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(Options(argc, argv));
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "layer_cost: %s\nUsage: %s [WIDTHxHEIGHT] [key=value ...]\n", fault.what(), argv[0]);
    return 2;
  }
}
