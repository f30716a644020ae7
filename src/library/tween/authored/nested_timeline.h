#pragma once

#include "library/tween/authored/serialized_tweener.h"
#include "library/tween/authored/tween_component.h"

namespace library::tweeners {

/// Plays the timeline of another `TweenComponent` as one element.
class TweenManager final : public SerializedTweenerV2Base<TweenComponent> {
 public:
  DECLARE_TYPE(TweenManager, SerializedTweenerV2Base);

  bool hasDuration() const { return _customDuration; }
  float duration() const override;
  void trySetDuration(float duration) override;
  Color editorColor() const override { return EditorColors::cNested; }

  /// From this element's time to the target's. An element of no length is always at its end.
  float convertTime(float element_time) const;
  void applyStateAt(float time) override;
  void setRelativeTimePassed(const TimelineMove& move) override;

 private:
  float TargetTimeAt(float share) const;

  bool _customDuration = false;
  bool _reversed = false;
  float _duration = 1;   ///< Counts only with `_customDuration`.
  float _timeScale = 1;  ///< Counts only without.
};

}  // namespace library::tweeners
