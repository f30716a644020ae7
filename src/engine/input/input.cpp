/*
 * Collects what the window feeds between frames and publishes it in one step, so that queries
 * agree throughout a frame. Touches pass through the tracker's queue, while hover, wheel and back
 * gather in `fed`. `BeginFrame` moves both into view and then settles the pointer position.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/base/app_wide.h"
#include "engine/input/touch_tracker.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// A swipe as long as the screen is high gives 108, whatever the resolution: at a height of 540
// each pixel counts 0.2.
constexpr float kMouseXPerScreenHeight = 0.1f * 1080;

struct MouseAndKeys {
  std::optional<Vec2> hover;
  Vec2 wheel;
  bool back = false;
};

struct InputState {
  TouchTracker tracker;
  MouseAndKeys fed;
  MouseAndKeys current;
  Vec2 pointer;
};

InputState& State() {
  return AppWide<InputState>();
}

}  // namespace

std::span<const Touch> Input::Touches() {
  return State().tracker.Touches();
}

Vec2 Input::PointerPosition() {
  return State().pointer;
}

std::optional<Vec2> Input::HoverPosition() {
  return State().current.hover;
}

Vec2 Input::Wheel() {
  return State().current.wheel;
}

float Input::MouseX() {
  // The fastest finger counts, so that a resting one does not hide a swipe.
  float pixels = 0;
  for (const Touch& touch : Touches()) {
    if (std::abs(touch.delta.x) > std::abs(pixels)) pixels = touch.delta.x;
  }
  return pixels / static_cast<float>(Screen::Height()) * kMouseXPerScreenHeight;
}

bool Input::BackPressed() {
  return State().current.back;
}

void InputFeed::Press(Source source, Vec2 position) {
  // A finger takes over from the mouse, so hover stays empty until the mouse moves again.
  if (source != kMouse) EndHover();
  State().tracker.Queue({source, TouchPhase::Began, position});
}

void InputFeed::Move(Source source, Vec2 position) {
  State().tracker.Queue({source, TouchPhase::Moved, position});
}

void InputFeed::Release(Source source) {
  State().tracker.Queue({source, TouchPhase::Ended});
}

void InputFeed::CancelAll() {
  State().tracker.CancelAll();
}

void InputFeed::MoveMouse(Vec2 position) {
  State().fed.hover = position;
  Move(kMouse, position);
}

void InputFeed::EndHover() {
  State().fed.hover.reset();
}

void InputFeed::TurnWheel(Vec2 notches) {
  State().fed.wheel += notches;
}

void InputFeed::PressBack() {
  State().fed.back = true;
}

void InputFeed::BeginFrame() {
  InputState& state = State();
  state.tracker.BeginFrame();
  // Wheel and back are events and start afresh, but hover is a state and carries over until it is
  // changed or ended.
  state.current = std::exchange(state.fed, {.hover = state.fed.hover});
  const auto touches = state.tracker.Touches();
  // Needs the tracker's new touches. With neither touch nor hover, the pointer stays where it was.
  state.pointer = touches.empty() ? state.current.hover.value_or(state.pointer) : touches.back().position;
}

}  // namespace engine
