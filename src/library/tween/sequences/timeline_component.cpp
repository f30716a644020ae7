/*
 * Turns a list of steps into one timeline, placing each by the start and duration of the step
 * before. Results are cached in the sequence and in each reference to it, and `invalidate` clears
 * both along the chain. Flags stop building and invalidating from running round a cycle of
 * references.
 */
#include "library/tween/sequences/timeline_component.h"

#include "library/tween/reentry_guard.h"

namespace library {

DEFINE_TYPE(SerializedTweenTimeline::Element) {
  FIELD(_title);
  FIELD(_at);
  FIELD(_timeOffset);
  FIELD(_element);
}

float SerializedTweenTimeline::Element::at(float last_time, float last_duration) const {
  switch (_at) {
    case At::AfterLastElement:
      // After a step at 2 that lasts 3, an offset of -0.5 gives 4.5.
      return last_time + last_duration + _timeOffset;
    case At::WithLastElement:
      return last_time + _timeOffset;
    case At::SpecificTime:
      return _timeOffset;
  }
  throw std::invalid_argument("Unknown place in a sequence: " + EnumName(_at));
}

std::string SerializedTweenTimeline::Element::ToString() const {
  std::string place = EnumName(_at);
  if (_at == At::SpecificTime) {
    place = fmt::format("@ {}s", _timeOffset);
  } else if (_timeOffset != 0) {
    place += fmt::format(" {} {}s", _timeOffset > 0 ? '+' : '-', std::abs(_timeOffset));
  }
  return fmt::format("{}{}: {}", _title.empty() ? "" : _title + " | ", place, TextOf(_element));
}

DEFINE_TYPE(SerializedTweenTimeline) {
  FIELD(_elements);
}

std::shared_ptr<TweenTimeline> SerializedTweenTimeline::timeline() {
  if (_timeline) return _timeline;
  // Reached when a step leads back here during the loop below. The empty timeline is not stored in
  // `_timeline`, so the outer build still sets the real one.
  if (building_) {
    LogError("Cyclical timeline building was detected.");
    return TweenTimeline::empty();
  }
  const ReentryGuard guard(building_);
  TweenTimeline::Builder builder;
  float time = 0, duration = 0;
  for (const Element& step : _elements) {
    // Only the previous step counts, not the latest end: after steps of 2s and 1s that both start
    // at 0, the next `AfterLastElement` starts at 1.
    time = step.at(time, duration);
    for (TweenElementPtr& element : step._element->elements()) builder.insert(time, std::move(element));
    duration = step._element->duration();
  }
  return _timeline = builder.build();
}

void SerializedTweenTimeline::invalidate() {
  // A cycle comes back here and ends.
  if (invalidating_) return;
  const ReentryGuard guard(invalidating_);
  _timeline = nullptr;
  for (const Element& step : _elements) step.invalidate();
}

DEFINE_TYPE(TimelineComponent) {
  FIELD(_timeline);
}

DEFINE_TYPE(TimelineReference) {
  FIELD(_timeline);
}

void TimelineReference::invalidate() {
  // Cleared as well as the sequence, or this step would go on supplying the old timeline.
  built_ = nullptr;
  _timeline->invalidate();
}

const TweenElementPtr& TimelineReference::Built() {
  return built_ ? built_ : built_ = _timeline->timeline().timeline();
}

}  // namespace library
