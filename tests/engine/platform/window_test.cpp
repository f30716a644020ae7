/*
 * Opens headless windows, feeds them SDL events and checks what `Screen`, `Input` and the window
 * then report. Events are pushed to SDL's queue and take effect in `PollEvents`, so each push is
 * followed by a poll.
 */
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
  // The pixel farthest from the origin, which exists only if the surface is the full 64x48.
  glReadPixels(63, 47, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_THAT(pixel, testing::ElementsAre(255, 0, 255, 255));

  window.Resize({100, 50});
  window.PollEvents();
  EXPECT_EQ(Screen::Size(), Vec2i(100, 50));
}

TEST(Window, OpensFullScreenAndF11TogglesIt) {
  Window window({.size = {64, 48}, .fullscreen = true, .headless = true});
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  EXPECT_TRUE(window.IsFullscreen());
  EXPECT_EQ(Screen::Size(), Vec2i(desktop.w, desktop.h));

  const auto press_f11 = [&] {
    SDL_Event key{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}};
    SDL_PushEvent(&key);
    window.PollEvents();
  };
  // Giving back the old size is the window manager's work, and the headless driver has none.
  press_f11();
  EXPECT_FALSE(window.IsFullscreen());
  // Moves the size away from the desktop's, so that the last check shows the second toggle at
  // work.
  window.Resize({100, 50});
  press_f11();
  EXPECT_TRUE(window.IsFullscreen());
  EXPECT_EQ(Screen::Size(), Vec2i(desktop.w, desktop.h));
}

TEST(Window, LosingFocusCancelsTouches) {
  Window window({.size = {64, 48}, .headless = true});
  InputFeed::Press(0, {1, 1});
  // The touch begins in this frame, and the cancellation is read in the one after the poll.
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
