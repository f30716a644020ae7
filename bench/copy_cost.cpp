// What it costs to put a screenful of pixels on a window: copied from an image of the window's format, in one
// rectangle or in many, with or without a scissor, or drawn as a quad from a texture, unblended or blended as
// the sprites are. Each way is timed in turns with an empty frame, the floor, and given in processor
// milliseconds of the whole process a frame, all threads of the driver included.
// Usage: copy_cost [WIDTHxHEIGHT] [FRAMES]
#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/shader_program.h"

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
out vec3 texel;
void main() {
  gl_Position = vec4(position * 2.0 - 1.0, 0, 1);
  texel = vec3(position, 0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray pages;
in vec3 texel;
out vec4 result;
void main() {
  result = texture(pages, texel) * vec4(0.9);
})";

// The kept image's pixels, one for one, as a copy drawn would take them.
constexpr const char* kFetchShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
out vec4 result;
void main() {
  result = texelFetch(image, ivec2(gl_FragCoord.xy), 0);
})";

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

GLuint Program(const char* fragment_shader) {
  return engine::BuildShaderProgram({kVertexShader}, {fragment_shader});
}

struct Way {
  std::string name;
  std::function<void()> frame;
  double cpu_ms = 0, wall_ms = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int width = 1280, height = 720, frames = 200;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) return 1;
  if (argc > 2) frames = std::atoi(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("copy cost", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  SDL_GL_SetSwapInterval(0);

  // The kept image, in the window's format, and a texture array page as the sprites' pages are.
  GLuint image_buffer, image, texture, texture_frame;
  glGenRenderbuffers(1, &image_buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, image_buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
  glGenFramebuffers(1, &image);
  glBindFramebuffer(GL_FRAMEBUFFER, image);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, image_buffer);
  glClearColor(0.3f, 0.6f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, width, height, 1);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &texture_frame);
  glBindFramebuffer(GL_FRAMEBUFFER, texture_frame);
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, 0);
  glClearColor(0.8f, 0.4f, 0.2f, 0.7f);
  glClear(GL_COLOR_BUFFER_BIT);
  // The same image in the window's own order of channels, as a texture, so that it can be drawn from too.
  constexpr GLenum kBgra = 0x80E1;
  GLuint bgra_texture, bgra;
  glGenTextures(1, &bgra_texture);
  glBindTexture(GL_TEXTURE_2D, bgra_texture);
  glTexImage2D(GL_TEXTURE_2D, 0, kBgra, width, height, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenFramebuffers(1, &bgra);
  glBindFramebuffer(GL_FRAMEBUFFER, bgra);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bgra_texture, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) std::puts("no BGRA image");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  const GLuint program = Program(kFragmentShader), fetch = Program(kFetchShader);
  glUseProgram(fetch);
  glUniform1i(glGetUniformLocation(fetch, "image"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bgra_texture);
  glActiveTexture(GL_TEXTURE0);
  glUseProgram(program);
  GLuint vertex_array, corners;
  glGenVertexArrays(1, &vertex_array);
  glBindVertexArray(vertex_array);
  glGenBuffers(1, &corners);
  glBindBuffer(GL_ARRAY_BUFFER, corners);
  const float quad[] = {0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1};
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);

  GLuint source = image;
  const auto blit = [&](int x, int y, int w, int h) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(x, y, x + w, y + h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  };
  // The screen in tiles of 128x144 pixels, each copied on its own.
  const auto in_tiles = [&](const std::function<void(int, int, int, int)>& each) {
    for (int y = 0; y < height; y += 144) {
      for (int x = 0; x < width; x += 128) each(x, y, std::min(128, width - x), std::min(144, height - y));
    }
  };
  const auto quad_drawn = [&](bool blended) {
    blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 6);
  };
  std::vector<Way> ways = {
      {"floor (nothing drawn)", [] {}},
      {"clear", [] { glClear(GL_COLOR_BUFFER_BIT); }},
      {"copy whole", [&] { blit(0, 0, width, height); }},
      {"copy whole, scissored",
       [&] {
         glEnable(GL_SCISSOR_TEST);
         glScissor(0, 0, width, height);
         blit(0, 0, width, height);
         glDisable(GL_SCISSOR_TEST);
       }},
      {"copy in tiles", [&] { in_tiles(blit); }},
      {"copy in tiles, scissored",
       [&] {
         glEnable(GL_SCISSOR_TEST);
         in_tiles([&](int x, int y, int w, int h) {
           glScissor(x, y, w, h);
           blit(0, 0, width, height);
         });
         glDisable(GL_SCISSOR_TEST);
       }},
      {"copy whole from BGRA",
       [&] {
         source = bgra;
         blit(0, 0, width, height);
         source = image;
       }},
      {"copy in tiles from BGRA",
       [&] {
         source = bgra;
         in_tiles(blit);
         source = image;
       }},
      {"quad fetched, unblended",
       [&] {
         glUseProgram(fetch);
         quad_drawn(false);
         glUseProgram(program);
       }},
      {"quad fetched, in tiles",
       [&] {
         glUseProgram(fetch);
         glEnable(GL_SCISSOR_TEST);
         in_tiles([&](int x, int y, int w, int h) {
           glScissor(x, y, w, h);
           quad_drawn(false);
         });
         glDisable(GL_SCISSOR_TEST);
         glUseProgram(program);
       }},
      {"quad, unblended", [&] { quad_drawn(false); }},
      {"quad, blended", [&] { quad_drawn(true); }},
      {"quad, blended, in tiles",
       [&] {
         glEnable(GL_SCISSOR_TEST);
         in_tiles([&](int x, int y, int w, int h) {
           glScissor(x, y, w, h);
           quad_drawn(true);
         });
         glDisable(GL_SCISSOR_TEST);
       }},
  };
  // In turns, a tenth of the frames at a time, so that the machine's noise falls on all alike.
  for (int round = 0; round < 10; ++round) {
    for (Way& way : ways) {
      glFinish();
      const double cpu = CpuSeconds();
      const auto wall = std::chrono::steady_clock::now();
      for (int i = 0; i < frames / 10; ++i) {
        way.frame();
        glFinish();
      }
      way.cpu_ms += (CpuSeconds() - cpu) * 1e3;
      way.wall_ms +=
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
    }
  }
  const double floor = ways[0].cpu_ms / frames;
  std::printf("%dx%d, %d frames each; processor ms a frame (all threads), wall ms, and above the floor\n",
              width, height, frames);
  for (const Way& way : ways) {
    std::printf("%-28s cpu %7.3f  wall %7.3f  above floor %7.3f\n", way.name.c_str(), way.cpu_ms / frames,
                way.wall_ms / frames, way.cpu_ms / frames - floor);
  }
  SDL_Quit();
}
