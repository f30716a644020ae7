/*
 * Queues touch events as they come and applies them once a frame, holding back those that would
 * hide a finger's beginning or end. `touches_` and `sources_` run in parallel, so they must grow
 * and shrink together.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::CancelAll() {
  std::vector<InputFeed::Source> down = sources_;
  // Presses still in the queue need a cancel too, or they would begin later and stay down. A
  // surplus cancel finds no touch and is dropped.
  for (const Event& event : queued_) {
    if (event.phase == TouchPhase::Began) down.push_back(event.source);
  }
  for (const InputFeed::Source source : down) Queue({source, TouchPhase::Canceled});
}

void TouchTracker::BeginFrame() {
  AgeTouches();
  size_t waiting = 0;
  for (const Event& event : queued_) {
    // Waiting events close up in their old order. A press and release fed together thus show as
    // began in this frame and ended in the next.
    if (!Apply(event)) queued_[waiting++] = event;
  }
  queued_.resize(waiting);
}

void TouchTracker::AgeTouches() {
  // Backwards, so that erasing does not shift the entries still to be visited.
  for (size_t i = touches_.size(); i-- > 0;) {
    if (touches_[i].IsOver()) {
      touches_.erase(touches_.begin() + i);
      sources_.erase(sources_.begin() + i);
    } else {
      touches_[i].phase = TouchPhase::Stationary;
      touches_[i].delta = {};
    }
  }
}

bool TouchTracker::Apply(const Event& event) {
  const auto known = std::ranges::find(sources_, event.source);
  if (known == sources_.end()) {
    if (event.phase == TouchPhase::Began) {
      touches_.push_back({.finger_id = FreeFingerId(),
                          .position = event.position,
                          .is_mouse = event.source == InputFeed::kMouse});
      sources_.push_back(event.source);
    }
    return true;
  }

  Touch& touch = touches_[known - sources_.begin()];
  if (touch.phase == TouchPhase::Began || touch.IsOver()) return false;
  if (event.phase == TouchPhase::Began) {
    // The device lost a release: the old touch goes, and the new one begins in the next frame.
    touch.phase = TouchPhase::Canceled;
    return false;
  }
  if (event.phase != TouchPhase::Moved) {
    touch.phase = event.phase;
  } else if (event.position != touch.position) {
    touch.phase = TouchPhase::Moved;
    // Several moves in a frame add up: x from 10 to 12 to 15 gives a delta of 5.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
  }
  return true;
}

int TouchTracker::FreeFingerId() const {
  int id = 0;
  while (std::ranges::count(touches_, id, &Touch::finger_id) > 0) ++id;
  return id;
}

}  // namespace engine
