/*
 * Feeds presses, moves, releases and device events, then reads the touches that Input shows frame
 * by frame. BeginFrame turns what was fed into one phase for each finger, and what does not fit
 * into that frame waits for a later one. So both the order of feeding and the number of NextFrame
 * calls decide what a test sees.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/base/traits.h"
#include "engine/input/input_feed.h"
#include "engine/platform/device_events.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

using namespace InputFeed;

/// The touches of the next frame, as in "0 Began 10,20; 1 Moved 5,5".
std::string NextFrame() {
  // Each call starts a new frame, so a test calls this exactly once for every frame it expects.
  BeginFrame();
  std::string text;
  for (const Touch& touch : Input::Touches()) {
    text += fmt::format("{}{} {} {:.0f},{:.0f}", text.empty() ? "" : "; ", touch.finger_id,
                        EnumName(touch.phase), touch.position.x, touch.position.y);
  }
  return text;
}

TEST(Input, FingersKeepTheirIdsAndTheNewestIsLast) {
  Press(700, {1, 1});
  Press(800, {2, 2});
  EXPECT_EQ(NextFrame(), "0 Began 1,1; 1 Began 2,2");
  Move(800, {4, 2});
  Move(800, {9, 3});
  Release(700);
  EXPECT_EQ(NextFrame(), "0 Ended 1,1; 1 Moved 9,3");
  // Both moves of the frame add up: from (2, 2) to (9, 3) is (7, 1).
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(7, 1));
  // Device finger 900 gets id 0, which finger 700 has freed, yet it is listed last as the newest,
  // and the pointer follows it.
  Press(900, {5, 5});
  EXPECT_EQ(NextFrame(), "1 Stationary 9,3; 0 Began 5,5");
  EXPECT_EQ(Input::Touches()[0].delta, Vec2());
  EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5));
}

TEST(Input, TwoTapsWithinOneFrameAreBothDelivered) {
  Press(1, {1, 1});
  Move(1, {2, 2});
  Release(1);
  Press(1, {8, 8});
  Release(1);
  for (const char* frame : {"0 Began 1,1", "0 Ended 2,2", "0 Began 8,8", "0 Ended 8,8", ""}) {
    EXPECT_EQ(NextFrame(), frame);
  }
}

TEST(Input, CancelingEndsTouchesThatAreDownOrOnTheirWay) {
  Press(1, {1, 1});
  NextFrame();
  Press(2, {2, 2});
  CancelAll();
  // Finger 1 is already canceled, so its late move and release add nothing to the frames below.
  Move(1, {7, 7});
  Release(1);
  for (const char* frame : {"0 Canceled 1,1; 1 Began 2,2", "1 Canceled 2,2", ""})
    EXPECT_EQ(NextFrame(), frame);
}

TEST(Input, ALostReleaseDoesNotLeaveAFingerStuck) {
  Press(1, {1, 1});
  NextFrame();
  Press(1, {5, 5});
  EXPECT_EQ(NextFrame(), "0 Canceled 1,1");
  EXPECT_EQ(NextFrame(), "0 Began 5,5");
}

TEST(Input, MouseXIsTheSameForTheSameSwipeOnAnyScreen) {
  for (const int height : {1080, 540}) {
    Screen::SetSize({2 * height, height});
    Press(height, {500, 0});
    NextFrame();
    // The swipe is 1/54 of the height, 20 pixels of 1080 or 10 of 540, and gives -2 either way.
    Move(height, {500 - height / 54, 0});
    NextFrame();
    EXPECT_FLOAT_EQ(Input::MouseX(), -2);
  }
}

TEST(DeviceEvents, MouseAndFingersArriveInPixelsFromTheLowerLeft) {
  const Window window({.headless = true});
  // The size given is the window's in its own units, while the screen has 1280 by 720 pixels. So a
  // y of 20 from the top becomes 720 - 40 = 680.
  const auto feed = [](const SDL_Event& event) { FeedDeviceEvent(event, {640, 360}); };
  feed({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}});
  feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
  feed({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_EQ(NextFrame(), "");
  EXPECT_NEAR(Input::HoverPosition().value().y, 680, 0.01);
  EXPECT_TRUE(Input::BackPressed());

  feed({.button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 20}});
  feed({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.25f}});
  feed({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_EQ(NextFrame(), "0 Began 20,680; 1 Began 640,540");
  EXPECT_FALSE(Input::HoverPosition());
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace engine
