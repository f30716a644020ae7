// The floor for the cost of showing pictures: a window that only clears and presents, at the app's pace, by
// SDL and OpenGL ES 3 alone. Usage: clear_and_present [WIDTHxHEIGHT]; it runs until its window is closed.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
  int width = 1280, height = 720;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "Usage: %s [WIDTHxHEIGHT]\n", argv[0]);
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("clear and present", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  SDL_GL_SetSwapInterval(0);
  constexpr auto kFrame = std::chrono::microseconds(20'000);
  auto next = std::chrono::steady_clock::now();
  for (bool open = true; open;) {
    std::this_thread::sleep_until(next += kFrame);
    for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
  }
  SDL_Quit();
}
