/*
 * Turns SDL events into calls to `InputFeed`. Touch positions arrive as fractions of the window
 * and mouse positions in window units, so the latter are first divided by the window's size; both
 * then go through `ToPixels` and end up in the same pixel space. Events of other types are
 * dropped.
 */
#include "engine/platform/device_events.h"

#include <SDL.h>

#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

/// From fractions of the window, y down, to pixels, y up.
Vec2 ToPixels(Vec2 fraction) {
  // On a screen of 800 by 600, (0.25, 0.25) becomes (200, 450).
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size());
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
  // The fingers on a track pad move the mouse; they are not on the picture.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  const Vec2 position = ToPixels({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    InputFeed::Press(event.fingerId, position);
  } else if (event.type == SDL_FINGERMOTION) {
    InputFeed::Move(event.fingerId, position);
  } else {
    // A finger may lift away from its last reported spot, so the final position is fed before the
    // release, which carries none.
    InputFeed::Move(event.fingerId, position);
    InputFeed::Release(event.fingerId);
  }
}

void FeedButton(const SDL_MouseButtonEvent& event, Vec2 window_size) {
  if (event.button != SDL_BUTTON_LEFT) return;
  // Needs a window size without zeros. With one of 400 by 300, (100, 75) gives the fraction (0.25,
  // 0.25).
  const Vec2 position = ToPixels(Vec2(event.x, event.y) / window_size);
  InputFeed::MoveMouse(position);
  if (event.state == SDL_PRESSED) {
    InputFeed::Press(InputFeed::kMouse, position);
  } else {
    InputFeed::Release(InputFeed::kMouse);
  }
}

bool IsBackKey(const SDL_KeyboardEvent& event) {
  // Repeats are left out, so holding the key goes back once.
  return !event.repeat && (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

void FeedDeviceEvent(const SDL_Event& event, Vec2 window_size) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedFinger(event.tfinger);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      FeedButton(event.button, window_size);
      break;
    case SDL_MOUSEMOTION:
      InputFeed::MoveMouse(ToPixels(Vec2(event.motion.x, event.motion.y) / window_size));
      break;
    case SDL_MOUSEWHEEL:
      InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
      if (IsBackKey(event.key)) InputFeed::PressBack();
      break;
  }
}

}  // namespace engine
