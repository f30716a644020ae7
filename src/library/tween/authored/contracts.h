#pragma once

#include "engine/scene/component.h"
#include "library/tween/timeline_element.h"

namespace library {

/// Authored data that keeps what it has built from its fields.
class Invalidatable {
 public:
  /// Forgets it, so that the next use builds it again.
  virtual void invalidate() = 0;

 protected:
  virtual ~Invalidatable() = default;
};

/// An element of a `TweenComponent`'s timeline. The authored record is itself what plays.
class ISerializedTweenTimelineElementBase : public Described, public TweenTimelineElement {
 public:
  /// Its target and its other references exist.
  virtual bool isValid() const = 0;
  virtual Handle<Object> getTarget() const = 0;
  /// A kind whose length is derived ignores it.
  virtual void trySetDuration(float /*duration*/) {}
  /// The colour of its bar, for a tool that draws timelines.
  virtual Color editorColor() const { return Color::White(); }
};

/// An element that takes time.
class ISerializedTweenTimelineElement : public ISerializedTweenTimelineElementBase {};

/// An element that acts once, when it is passed.
class ISerializedTweenTimelineCallback : public ISerializedTweenTimelineElementBase {};

}  // namespace library
