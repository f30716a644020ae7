#pragma once

#include "library/tween/authored/contracts.h"
#include "library/tween/timeline.h"
#include "library/util/validation.h"

namespace library {

/// An authored list of elements, each with its start time, and the timeline that is built from it.
class SerializedTweenTimelineV2 : public Invalidatable, public ICustomValidation {
 public:
  DECLARE_TYPE(SerializedTweenTimelineV2);

  /// An element and its place.
  struct Element {
    DECLARE_TYPE(Element);

    bool isValid() const { return element && element->isValid(); }
    TweenElementPtr toTimelineElement() const { return element; }
    /// 0 without an element.
    float endTime() const { return element ? startsAt + element->duration() : 0; }
    void setEndTime(float time);
    /// An independent copy with the same targets.
    Element deepClone() const;

    float startsAt = 0;
    int timelineChannelIdx = 0;  ///< Its row in a drawn timeline.
    std::shared_ptr<ISerializedTweenTimelineElementBase> element;
  };

  /// Built at first use, without the elements that are invalid or would nest it in itself. `parent` names the
  /// owner in errors.
  std::shared_ptr<TweenTimeline> timeline(Handle<Object> parent);
  bool buildingTimeline() const { return building_; }
  void invalidate() override { _timeline = nullptr; }
  CustomErrors Validate() const override;

 private:
  std::shared_ptr<TweenTimeline> Build(Handle<Object> parent) const;

  std::vector<Element> _elements;
  std::shared_ptr<TweenTimeline> _timeline;
  bool building_ = false;
};

}  // namespace library
