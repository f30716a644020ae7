#pragma once

// Sequences: timelines whose elements are components, each placed relative to the one before it.

#include "library/tween/authored/contracts.h"
#include "library/tween/timeline.h"

namespace library {

/// A component that supplies one step of a sequence.
class SerializedTweenTimelineElement : public Component, public Invalidatable {
 public:
  virtual float duration() = 0;
  /// They all start together.
  virtual std::vector<TweenElementPtr> elements() = 0;
};

/// An authored sequence, and the timeline that is built from it.
class SerializedTweenTimeline : public Invalidatable {
 public:
  DECLARE_TYPE(SerializedTweenTimeline);

  /// A step and its place.
  struct Element {
    DECLARE_TYPE(Element);
    enum class At { AfterLastElement, WithLastElement, SpecificTime };

    /// Its start, given that of the step before it.
    float at(float last_time, float last_duration) const;
    void invalidate() const { _element->invalidate(); }
    std::string timeOffsetDescription() const { return _at == At::SpecificTime ? "Time" : "Time Offset"; }
    std::string ToString() const;

    std::string _title;
    At _at = At::AfterLastElement;
    float _timeOffset = 0;
    Handle<SerializedTweenTimelineElement> _element;
  };

  /// Built at first use. Where references lead back to it, they get an empty timeline.
  std::shared_ptr<TweenTimeline> timeline();
  void invalidate() override;

 private:
  std::vector<Element> _elements;
  std::shared_ptr<TweenTimeline> _timeline;
  bool building_ = false, invalidating_ = false;
};

/// Holds a sequence. It has no player of its own.
class TimelineComponent : public Component, public Invalidatable {
 public:
  DECLARE_TYPE(TimelineComponent, Component);

  SerializedTweenTimeline& timeline() { return _timeline; }
  void invalidate() override { _timeline.invalidate(); }

 private:
  SerializedTweenTimeline _timeline;
};

/// Another sequence as one step.
class TimelineReference : public SerializedTweenTimelineElement {
 public:
  DECLARE_TYPE(TimelineReference, Component);

  Handle<TimelineComponent> timeline() const { return _timeline; }
  float duration() override { return Built()->duration(); }
  std::vector<TweenElementPtr> elements() override { return {Built()}; }
  void invalidate() override;

 private:
  const TweenElementPtr& Built();

  Handle<TimelineComponent> _timeline;
  TweenElementPtr built_;
};

}  // namespace library
