#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

namespace engine {
namespace {

TEST(Window, DrawsHeadlessAndKeepsTheScreenAtItsSize) {
  Window window({.size = {64, 48}, .headless = true});
  EXPECT_EQ(Screen::Size(), Vec2i(64, 48));
  EXPECT_FALSE(window.IsMinimised());

  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  uint8_t pixel[4] = {};
  glReadPixels(63, 47, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_THAT(pixel, testing::ElementsAre(255, 0, 255, 255));

  window.Resize({100, 50});
  window.PollEvents();
  EXPECT_EQ(Screen::Size(), Vec2i(100, 50));
}

TEST(Window, LosingFocusCancelsTouches) {
  Window window({.size = {64, 48}, .headless = true});
  InputFeed::Press(0, {1, 1});
  InputFeed::BeginFrame();
  SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  SDL_PushEvent(&lost);
  window.PollEvents();
  InputFeed::BeginFrame();
  EXPECT_FALSE(window.HasFocus());
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace engine
