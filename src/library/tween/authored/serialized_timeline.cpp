/*
 * Builds a playable timeline from the authored elements at first use and keeps it until it is
 * invalidated. Each entry is prepared before it is inserted, which builds nested timelines depth
 * first. The `building_` flag, read across components, is what stops that descent from going round
 * in a circle.
 */
#include "library/tween/authored/serialized_timeline.h"

#include "engine/engine.h"
#include "library/tween/authored/nested_timeline.h"
#include "library/tween/reentry_guard.h"

namespace library {
namespace {

using Element = SerializedTweenTimelineV2::Element;

void Report(std::string_view problem, Handle<Object> parent) {
  LogError(fmt::format("{} Parent={}", problem, parent ? parent->ToString() : "none"));
}

/// Whether the element can play. A nested timeline is built now, while a way back to this one can be noticed.
bool Prepare(const Element& entry) {
  if (!entry.isValid()) return false;
  if (const auto* nested = dynamic_cast<const tweeners::TweenManager*>(entry.element.get())) {
    // If A nests B and B nests A, building A builds B, which finds A still building and leaves
    // that entry out.
    if (nested->target()->serializedTimeline().buildingTimeline()) return false;
    nested->target()->timeline();
  }
  return true;
}

}  // namespace

DEFINE_TYPE(SerializedTweenTimelineV2::Element) {
  FIELD_AS(startsAt, "_startsAt");
  FIELD_AS(timelineChannelIdx, "_timelineChannelIdx");
  FIELD_AS(element, "_element");
}

void Element::setEndTime(float time) {
  // With a start of 2, an end time of 5 asks the element for a length of 3.
  if (element) element->trySetDuration(time - startsAt);
}

Element Element::deepClone() const {
  Element copy;
  CopyValue(copy, *this, {});
  return copy;
}

DEFINE_TYPE(SerializedTweenTimelineV2) {
  FIELD(_elements);
}

std::shared_ptr<TweenTimeline> SerializedTweenTimelineV2::timeline(Handle<Object> parent) {
  if (building_) {
    Report("Cyclical timeline building was detected.", parent);
    // This empty timeline is not stored, so the build in progress still sets `_timeline`.
    return TweenTimeline::empty();
  }
  if (_timeline) return _timeline;
  const ReentryGuard guard(building_);
  return _timeline = Build(parent);
}

std::shared_ptr<TweenTimeline> SerializedTweenTimelineV2::Build(Handle<Object> parent) const {
  TweenTimeline::Builder builder;
  for (const Element& entry : _elements) {
    if (Prepare(entry)) {
      builder.insert(entry.startsAt, entry.toTimelineElement());
    } else if (Engine::IsPlaying()) {
      Report("Element in animation is invalid. Skipping broken element.", parent);
    }
  }
  return builder.build();
}

CustomErrors SerializedTweenTimelineV2::Validate() const {
  CustomErrors errors;
  for (size_t i = 0; i < _elements.size(); ++i) {
    if (_elements[i].isValid()) continue;
    errors.push_back(std::make_shared<CustomError>(
        fmt::format("timeline element {} lacks its target or another reference", i)));
  }
  return errors;
}

}  // namespace library
